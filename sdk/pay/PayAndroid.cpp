/*
 * Forwards payment calls to the Android host by method name and turns its text answers into C++
 * values. Apart from QueryOrderInGame, each method is a single bridge call, so the name string and
 * the order of the arguments are the contract with the host. Purchases return nothing here; their
 * result reaches PayManager later as a host message. QueryOrderInGame builds, signs and posts an
 * HTTP request itself, and passes a text of the form ret#query#payload to
 * PayManager::OrderQueryAnswer on success and failure alike.
 */
#include "sdk/pay/PayAndroid.h"

#include <nlohmann/json.hpp>

#include "framework/utils/WallClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "sdk/core/AndroidBridge.h"
#include "sdk/core/CoreManager.h"
#include "sdk/pay/OrderSigner.h"
#include "sdk/pay/PayManager.h"
#include "sdk/tool/Base64.h"
#include "sdk/tool/ToolManager.h"

namespace Kp {
namespace {

AndroidBridge& Bridge() { return AndroidBridge::Instance(); }

// The host answers its lists as JSON array texts.
template <class T>
std::optional<std::vector<T>> ListOf(const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value. That and any non-array
    // give nullopt, which keeps an unreadable answer distinct from an empty list.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    std::vector<T> out;
    for (auto& item : j)
        try {
            // An element of the wrong type throws and is skipped while the rest are kept:
            // [1,"x",3] read as int gives {1,3}.
            out.push_back(item.get<T>());
        } catch (const nlohmann::json::exception&) {
        }
    return out;
}

void PayLog(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("PAY", msg);
}

// The order id travels beside the text because info itself does not carry it, and PayManager needs
// it to find the caller that asked.
void Deliver(const std::string& orderId, const std::string& info) {
    if (auto* pay = PayManager::Instance()) pay->OrderQueryAnswer(orderId, info);
}

// Builds a 25-character string for the nonceStr parameter, drawing each character from the
// engine's random source.
std::string NonceStr() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    auto& random = engine::Runtime::Current().random();
    // sizeof counts the terminating null of kChars, so subtracting 1 leaves the 62 letters and
    // digits.
    for (int i = 0; i < 25; ++i) s += kChars[random.Range(0, static_cast<int>(sizeof(kChars) - 1))];
    return s;
}

}  // namespace

// The OrderPay overloads all call the host's "orderPay" and differ only in their argument lists,
// so the count, types and order of the values are what tell the forms apart. An int payId stays an
// int and a string payId stays a string.
void PayAndroid::OrderPay(int payId) { Bridge().CallFun("orderPay", {payId}); }
void PayAndroid::OrderPay(int payId, int price) { Bridge().CallFun("orderPay", {payId, price}); }
void PayAndroid::OrderPay(int payId, const std::string& userData) { Bridge().CallFun("orderPay", {payId, userData}); }
void PayAndroid::OrderPay(int payId, int price, const std::string& userData) {
    Bridge().CallFun("orderPay", {payId, price, userData});
}
void PayAndroid::OrderPay(int payId, int price, int type, const std::string& userData) {
    Bridge().CallFun("orderPay", {payId, price, type, userData});
}
// The flag goes first and the map second, the reverse of this method's own parameters.
void PayAndroid::OrderPay(const StringMap& dic, int isUseConfig) {
    Bridge().CallFun("orderPay", {isUseConfig, host::StringMap(dic.begin(), dic.end())});
}
// The whole purchase travels as one string; PayManager passes PayParam::ToJson here.
void PayAndroid::OrderPay(const std::string& json) { Bridge().CallFun("orderPay", {json}); }
void PayAndroid::OrderPay(const std::string& payId, int price) { Bridge().CallFun("orderPay", {payId, price}); }
void PayAndroid::OrderPay(const std::string& payId, const std::string& userData) {
    Bridge().CallFun("orderPay", {payId, userData});
}
void PayAndroid::OrderPay(const std::string& payId, int price, const std::string& userData) {
    Bridge().CallFun("orderPay", {payId, price, userData});
}
void PayAndroid::OrderPay(const std::string& payId, int price, int type, const std::string& userData) {
    Bridge().CallFun("orderPay", {payId, price, type, userData});
}
void PayAndroid::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush) {
    Bridge().CallFun("orderPay", {payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush});
}
void PayAndroid::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush) {
    Bridge().CallFun("orderPay", {payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush});
}
// Uses its own host method, since its argument types match those of the orderPay form that takes a
// type.
void PayAndroid::OrderPayWithType(int payId, int price, int payType, const std::string& userData) {
    Bridge().CallFun("orderPayWithType", {payId, price, payType, userData});
}
void PayAndroid::OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData) {
    Bridge().CallFun("orderPayWithType", {payId, price, payType, userData});
}
// The template argument of CallFun names the type the host's answer is read as; calls without one
// ignore any answer.
bool PayAndroid::IsSupportExit() { return Bridge().CallFun<bool>("isSupportExit"); }
void PayAndroid::OpenExitGame() { Bridge().CallFun("openExitGame"); }
bool PayAndroid::IsMoreGameBtn() { return Bridge().CallFun<bool>("isMoreGameBtn"); }
void PayAndroid::OpenMoreGame() { Bridge().CallFun("openMoreGame"); }
bool PayAndroid::IsPayReady() { return Bridge().CallFun<bool>("isPayReady"); }
std::string PayAndroid::GetDefaultFeeInfo() { return Bridge().CallFun<std::string>("getDefaultFeeInfo"); }
int PayAndroid::GetDefaultPayType() { return Bridge().CallFun<int>("getDefaultPayType"); }
bool PayAndroid::IsBillingPointExist(int bp) { return Bridge().CallFun<bool>("isBillingPointExist", {bp}); }
int PayAndroid::GetButtonType(int id) { return Bridge().CallFun<int>("getButtonType", {id}); }
int PayAndroid::GetMarketType() { return Bridge().CallFun<int>("getMarketType"); }
int PayAndroid::GetGiftCtrlFlagUse(int giftId) { return Bridge().CallFun<int>("getGiftCtrlFlagUse", {giftId}); }
void PayAndroid::OpenMarket(const std::string& packageName) { Bridge().CallFun("openMarket", {packageName}); }
void PayAndroid::OpenAppraise() { Bridge().CallFun("openAppraise"); }
// The lost-order lists go through CallActivityFun, not CallFun. An unreadable answer is folded
// into an empty list here, while the two trade lists below pass nullopt on to the caller.
std::vector<int> PayAndroid::GetLostPayList() {
    return ListOf<int>(Bridge().CallActivityFun<std::string>("GetPayList")).value_or(std::vector<int>{});
}
void PayAndroid::ClearPayList(int payId) { Bridge().CallActivityFun("ClearPayList", {payId}); }
std::optional<std::vector<std::string>> PayAndroid::GetLostTradeIdList() {
    return ListOf<std::string>(Bridge().CallActivityFun<std::string>("GetLostTradeIdList"));
}
void PayAndroid::ClearTradeIdList(const std::string& tradeId) { Bridge().CallActivityFun("ClearTradeIdList", {tradeId}); }
// Only starts the check on the host side; nothing is returned here. PayManager::CheckOrder stores
// its callback in the pay slot before calling this.
void PayAndroid::QueryOrder(const std::string& orderId) { Bridge().CallFun("checkOrderId", {orderId}); }
void PayAndroid::ShowPayFailDialog() { Bridge().CallActivityFun("showPayFailDialog"); }
void PayAndroid::SetPayWxFirst() { Bridge().CallActivityFun("setPayWxFirst"); }
void PayAndroid::SetPayZfbFirst() { Bridge().CallActivityFun("setPayZfbFirst"); }
std::optional<std::vector<std::string>> PayAndroid::GetLostTradeInfoList() {
    return ListOf<std::string>(Bridge().CallActivityFun<std::string>("GetLostTradeInfoList"));
}
// PayManager calls this once a trade needs no further handling; until then the trade stays in the
// host's list.
void PayAndroid::ClearTradeInfoList(const std::string& tradeId) {
    Bridge().CallActivityFun("ClearTradeInfoList", {tradeId});
}
void PayAndroid::SetConsumeOrderSwitch(bool isConsumer) { Bridge().CallFun("setConsumeOrderSwitch", {isConsumer}); }
bool PayAndroid::GetConsumeOrderSwitch() { return Bridge().CallFun<bool>("getConsumeOrderSwitch"); }
std::string PayAndroid::GetUnshippedOrderList() { return Bridge().CallFun<std::string>("getUnshippedOrderList"); }
std::string PayAndroid::ConsumePayOrder(const std::string& orderId) {
    return Bridge().CallFun<std::string>("consumePayOrder", {orderId});
}
std::string PayAndroid::GetFeeInfoByType(int payType) { return Bridge().CallFun<std::string>("getFeeInfoByType", {payType}); }
std::string PayAndroid::GetFeeItemByTypeAndId(int payType, int payId) {
    return Bridge().CallFun<std::string>("getFeeItemByTypeAndId", {payType, payId});
}
std::string PayAndroid::GetDefaultFeeItem(int payId) { return Bridge().CallFun<std::string>("getDefaultFeeItem", {payId}); }
std::string PayAndroid::GetFeeItemByTypeAndId(int payType, const std::string& payId) {
    return Bridge().CallFun<std::string>("getFeeItemByTypeAndId", {payType, payId});
}
std::string PayAndroid::GetDefaultFeeItem(const std::string& payId) {
    return Bridge().CallFun<std::string>("getDefaultFeeItem", {payId});
}
void PayAndroid::ReplenishmentPayOrder() { Bridge().CallFun("replenishmentPayOrder"); }
void PayAndroid::GetUnshippedOrderListInThread() { Bridge().CallFun("getUnshippedOrderListInThread"); }

// Asks the order service about one order over HTTP. Each path ends in one Deliver call: "1#query#"
// plus the response when its code is 200, "0#query#" plus the response for any other reply, and
// "-1#query#errMsg" when the request could not be made or failed. PayManager reads the leading
// number as ret and retries its payment checks on -1.
void PayAndroid::QueryOrderInGame(const std::string& orderId) {
    auto* core = CoreManager::Instance();
    auto* tool = ToolManager::Instance();
    OrderSigner* signer = OrderSigner::Get();
    const std::string appKey = core ? core->GetAppKey() : "";
    // The map keeps its keys sorted, so the signer sees appid, nonceStr, timestamp, transactionId
    // whatever the order written here. The timestamp is in whole seconds: 1700000000123 ms becomes
    // "1700000000".
    std::map<std::string, std::string> params{
        {"appid", core ? core->GetAppid() : ""},
        {"transactionId", orderId},
        {"nonceStr", NonceStr()},
        {"timestamp", std::to_string(TZ::WallClock().NowUnixMs() / 1000)}};
    // Fails closed: without a signer or a key no unsigned query leaves.
    std::optional<std::string> sign = signer && !appKey.empty() ? signer->Sign(params, appKey) : std::nullopt;
    // This answer is delivered before the method returns, so a caller must have registered its
    // callback before asking.
    if (!sign || !tool) {
        PayLog("QueryOrderInGame errMsg: no order signer or app key configured");
        Deliver(orderId, "-1#query#errMsg");
        return;
    }
    PayLog("QueryOrderInGame json: " + nlohmann::json(params).dump());  // without the signature
    // Added after signing, so the signature does not cover itself.
    params["sign"] = *sign;
    const std::string body = "value=" + Base64Encode(nlohmann::json(params).dump());
    // core cannot be null at this point: a signature needs a non-empty appKey, and that comes only
    // from core.
    const std::string url = core->GetHostUrl("p", "/pay/order/v3/query");
    // Both callbacks hold their own copy of orderId, because the caller's reference may be gone by
    // the time the reply arrives.
    tool->HttpRequest(url, body,
                      [orderId](const std::string& response) {
                          PayLog("QueryOrderInGame response: " + response);
                          // A reply that is not a JSON object, or has no code, leaves ok false and
                          // is reported as 0, not as a network failure.
                          const auto j = nlohmann::json::parse(response, nullptr, false);
                          bool ok = false;
                          if (j.is_object())
                              if (auto it = j.find("code"); it != j.end())
                                  ok = (it->is_string() ? it->get<std::string>() : it->dump()) == "200";
                          Deliver(orderId, (ok ? "1#query#" : "0#query#") + response);
                      },
                      [orderId](const std::string& errMsg) {
                          PayLog("QueryOrderInGame errMsg: " + errMsg);
                          Deliver(orderId, "-1#query#errMsg");
                      });
}

}  // namespace Kp
