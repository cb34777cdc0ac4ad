/*
 * Declares the single object through which the game buys, checks and looks up orders. Requests go
 * out through mInterface, which a base class supplies, and answers come back later as text, so
 * results of purchases and order queries reach the game through stored std::function callbacks,
 * not return values. State lives in three places: the callback slots, the checks kept by trade id,
 * and the order queries waiting by trade id. The store questions and settings are forwarded inline
 * and keep no state here.
 */
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/extend/MonoSingleton.h"
#include "sdk/pay/PayBase.h"
#include "sdk/pay/PayRecords.h"

namespace Kp {

// The SDK's payment manager: starts purchases through the host's pay
// channel, confirms a reported payment with the publisher's order service
// (up to ten queries, three seconds apart), hands lost orders to the
// replenishment callback, and answers the exit-dialog and more-games
// questions. The host sends its pay answers to "PayManager".
class PayManager : public Extend::MonoSingleton<PayManager, PayBase>, public Extend::SingletonInterface<PayManager> {
public:
    // Has to equal the name the host addresses its answers to; with another value they would not
    // find this object.
    static constexpr const char* kObjectName = "PayManager";
    static constexpr int kMaxQueries = 10;
    // Ten queries have nine gaps, so the last one starts at least 9 x 3 = 27 seconds after the
    // first, plus the time the answers take.
    static constexpr int kQueryDelay = 3;  // heartbeats (seconds)
    using OrderPayCallbackHandler =
        std::function<void(PayStatus payStatus, const std::string& payId, const std::string& userData, const std::string& orderId)>;
    using OrderCallback = std::function<void(int ret, const std::string& result)>;
    using StringMap = PayBase::StringMap;

    // One slot, not a queue: a purchase started before the previous one is answered replaces its
    // callback, so callers should wait for a result before buying again.
    OrderPayCallbackHandler _payCallFun;
    // Has the same signature as the purchase slot but is a separate field, so either one can be
    // passed to Deliver.
    OrderPayCallbackHandler _inventoryCallFun;
    // Holds a single id, whereas checks_ can hold several trades at once, so it cannot stand for
    // every payment in progress.
    std::string _tradeId;
    // A deque under each key lets several callbacks wait for the same key instead of the newest
    // replacing the older ones.
    std::map<std::string, std::deque<OrderCallback>> orderCallback;

    void init() override;
    // The payload arrives as one string, the same form that the two host answer methods below
    // take.
    void OnHostMessage(const std::string& method, const std::string& payload) override;

    // Purchases: each keeps `callFun` as the one waiting pay callback.
    void OrderPay(int payId, OrderPayCallbackHandler callFun);
    void OrderPay(int payId, int price, OrderPayCallbackHandler callFun);
    void OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callFun);
    void OrderPay(int payId, int price, const std::string& userData, OrderPayCallbackHandler callFun);
    // Price and type are both int, so the compiler cannot catch them swapped. OrderPay(7, 600,
    // data, cb) passes only a price, while OrderPay(7, 600, 2, data, cb) adds type 2.
    void OrderPay(int payId, int price, int type, const std::string& userData, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, OrderPayCallbackHandler callFun);
    // Text pay ids.
    void OrderPay(const std::string& payId, int price, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, const std::string& userData, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, int price, const std::string& userData, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, int price, int type, const std::string& userData,
                  OrderPayCallbackHandler callFun);
    // The leading int is the configuration flag here, not a pay id as in the other overloads:
    // OrderPay(1, param, cb) does not buy item 1.
    void OrderPay(int isUseConfig, const PayParam& payParam, OrderPayCallbackHandler callFun);
    void OrderPay(int isUseConfig, const StringMap& dic, OrderPayCallbackHandler callFun);
    void OrderPay(const PayParam& payParam, OrderPayCallbackHandler callFun);
    // Gift purchases, integer or text id.
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, OrderPayCallbackHandler callFun);
    // The three gift forms are told apart by argument count: 10 without productId, 11 with it, and
    // 12 for the next one, which has a description but no giftNum.
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callFun);
    // The third argument is the description here, so the gift id moves to fourth place. Code
    // switched over from the shorter forms must shift its strings, since they all have the same
    // type.
    void OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                  const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                  const std::string& userData, const std::string& payPush, const std::string& userId,
                  const std::string& custom, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callFun);
    void OrderPay(const std::string& payId, int price, const std::string& payDesc, const std::string& giftId,
                  const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                  const std::string& userData, const std::string& payPush, const std::string& userId,
                  const std::string& custom, OrderPayCallbackHandler callFun);
    // Takes the same parameter types as the five-argument OrderPay, so only the method name
    // separates the two calls.
    void OrderPayWithType(int payId, int price, int payType, const std::string& userData, OrderPayCallbackHandler callFun);
    void OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData,
                          OrderPayCallbackHandler callFun);
    void CheckOrder(const std::string& orderId, OrderPayCallbackHandler callFun);
    void ShowPayFailDialog(OrderPayCallbackHandler callFun);
    void SetInventoryCallBack(OrderPayCallbackHandler callFun);
    // These inline forwards dereference mInterface without testing it, so it must be set before
    // any of them is called.
    void ReplenishmentPayOrder() { mInterface->ReplenishmentPayOrder(); }

    // Host answers.
    void PayCheckCallBack(const std::string& param);
    void OrderCheckCallBack(const std::string& info);

    // The callback waits under its order id until OrderQueryAnswer is called with that id, so both
    // calls must use exactly the same text.
    void QueryOrderInGame(const std::string& orderId, OrderCallback callFun);
    // The order service's answer for one trade (the HTTP step delivers it).
    void OrderQueryAnswer(const std::string& orderId, const std::string& info);
    // Gives its result through the callback, while GetUnshippedOrderList returns the host's text
    // directly to the caller.
    void GetUnshippedOrderListInThread(OrderCallback callFun);
    void SetOrderCallback(const std::string& action, OrderCallback callFun);

    std::vector<LostTrade> GetLostTradeInfoList();
    void ClearTradeInfoList(const std::string& tradeId) { mInterface->ClearTradeInfoList(tradeId); }
    // An empty optional means no item. A default FeeItem has ID 0 and price 0, which could pass
    // for a real entry, so test the optional before reading it.
    std::optional<FeeItem> GetFeeItemByTypeAndId(int payType, int payId);
    std::optional<FeeItem> GetFeeItemByTypeAndId(int payType, const std::string& payId);
    std::optional<FeeItem> GetDefaultFeeItem(int payId);
    std::optional<FeeItem> GetDefaultFeeItem(const std::string& payId);
    void ShowExitPanel();

    bool IsSupportExit() { return mInterface->IsSupportExit(); }
    void OpenExitGame() { mInterface->OpenExitGame(); }
    bool IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
    void OpenMoreGame() { mInterface->OpenMoreGame(); }
    bool IsPayReady() { return mInterface->IsPayReady(); }
    std::string GetDefaultFeeInfo() { return mInterface->GetDefaultFeeInfo(); }
    int GetDefaultPayType() { return mInterface->GetDefaultPayType(); }
    bool IsBillingPointExist(int bp) { return mInterface->IsBillingPointExist(bp); }
    int GetButtonType(int id) { return mInterface->GetButtonType(id); }
    int GetMarketType() { return mInterface->GetMarketType(); }
    int GetGiftCtrlFlagUse(int giftId) { return mInterface->GetGiftCtrlFlagUse(giftId); }
    void OpenMarket(const std::string& packageName) { mInterface->OpenMarket(packageName); }
    void OpenAppraise() { mInterface->OpenAppraise(); }
    void SetPayWxFirst() { mInterface->SetPayWxFirst(); }
    void SetPayZfbFirst() { mInterface->SetPayZfbFirst(); }
    void SetConsumeOrderSwitch(bool isConsumer) { mInterface->SetConsumeOrderSwitch(isConsumer); }
    bool GetConsumeOrderSwitch() { return mInterface->GetConsumeOrderSwitch(); }
    std::string GetUnshippedOrderList() { return mInterface->GetUnshippedOrderList(); }
    std::string ConsumePayOrder(const std::string& orderId) { return mInterface->ConsumePayOrder(orderId); }
    std::string GetFeeInfoByType(int payType) { return mInterface->GetFeeInfoByType(payType); }

    // Trade ids whose payment is being confirmed.
    std::vector<std::string> checkingTrades() const;

private:
    // Only declared here, which is enough because shared_ptr may hold an incomplete type; its
    // fields can change without touching this header.
    struct PayCheck;
    void Log(const std::string& msg);
    // Whether a callback was there to take the result.
    bool Deliver(OrderPayCallbackHandler& slot, PayStatus status, const std::string& payId, const std::string& userData,
                 const std::string& tId);
    // Takes the check by const reference, so it can read the check but not advance it.
    bool Replenish(const PayCheck& check);
    // The check is passed as a shared_ptr so that a delayed step can keep it alive by itself,
    // whatever happens to its entry in checks_.
    void ScheduleQuery(const std::shared_ptr<PayCheck>& check);
    void Query(const std::shared_ptr<PayCheck>& check);
    void OnQueryAnswer(const std::shared_ptr<PayCheck>& check, int ret, const std::string& result);
    void EndCheck(const std::shared_ptr<PayCheck>& check);
    std::optional<FeeItem> FeeItemOf(const std::string& text, const char* what);

    // A map holds one entry for each key, so a trade id can have at most one registered check at a
    // time.
    std::map<std::string, std::shared_ptr<PayCheck>> checks_;   // by trade id
    std::map<std::string, std::deque<OrderCallback>> queryByTrade_;  // waiting order queries, by trade id
    int chainSerial_ = 0;
};

}  // namespace Kp
