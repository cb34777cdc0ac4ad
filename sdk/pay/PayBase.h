#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kp {

// The payment platform interface; the defaults serve a platform without a
// pay channel.
class PayBase {
public:
    using StringMap = std::map<std::string, std::string>;
    virtual ~PayBase() = default;
    virtual void init() {}
    virtual void OrderPay(int /*payId*/) {}
    virtual void OrderPay(int /*payId*/, int /*price*/) {}
    virtual void OrderPay(int /*payId*/, const std::string& /*userData*/) {}
    virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*userData*/) {}
    virtual void OrderPay(int /*payId*/, int /*price*/, int /*type*/, const std::string& /*userData*/) {}
    virtual void OrderPay(const StringMap& /*dic*/, int /*isUseConfig*/) {}
    virtual void OrderPay(const std::string& /*json*/) {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual bool IsPayReady() { return true; }
    virtual std::string GetDefaultFeeInfo() { return ""; }
    virtual int GetDefaultPayType() { return 0; }
    virtual bool IsBillingPointExist(int /*bp*/) { return true; }
    virtual int GetButtonType(int /*id*/) { return 0; }
    virtual int GetMarketType() { return 0; }
    virtual int GetGiftCtrlFlagUse(int /*giftId*/) { return 0; }
    virtual void OrderPayWithType(int /*payId*/, int /*price*/, int /*payType*/, const std::string& /*userData*/) {}
    virtual void OrderPayWithType(const std::string& /*payId*/, int /*price*/, int /*payType*/, const std::string& /*userData*/) {}
    virtual void OpenMarket(const std::string& /*packageName*/) {}
    virtual void OpenAppraise() {}
    virtual std::vector<int> GetLostPayList() { return {}; }
    virtual void ClearPayList(int /*payId*/) {}
    virtual std::optional<std::vector<std::string>> GetLostTradeIdList() { return std::nullopt; }
    virtual void ClearTradeIdList(const std::string& /*tradeId*/) {}
    virtual void QueryOrder(const std::string& /*orderId*/) {}
    virtual void ShowPayFailDialog() {}
    virtual void SetPayWxFirst() {}
    virtual void SetPayZfbFirst() {}
    virtual std::optional<std::vector<std::string>> GetLostTradeInfoList() { return std::nullopt; }
    virtual void ClearTradeInfoList(const std::string& /*tradeId*/) {}
    virtual void SetConsumeOrderSwitch(bool /*isConsumer*/) {}
    virtual bool GetConsumeOrderSwitch() { return true; }
    virtual std::string GetUnshippedOrderList() { return ""; }
    virtual std::string ConsumePayOrder(const std::string& /*orderId*/) { return ""; }
    virtual std::string GetFeeInfoByType(int /*payType*/) { return ""; }
    virtual std::string GetFeeItemByTypeAndId(int /*payType*/, int /*payId*/) { return ""; }
    virtual std::string GetDefaultFeeItem(int /*payId*/) { return ""; }
    virtual std::string GetFeeItemByTypeAndId(int /*payType*/, const std::string& /*payId*/) { return ""; }
    virtual std::string GetDefaultFeeItem(const std::string& /*payId*/) { return ""; }
    virtual void ReplenishmentPayOrder() {}
    virtual void GetUnshippedOrderListInThread() {}
    virtual void QueryOrderInGame(const std::string& /*orderId*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/) {}
    virtual void OrderPay(const std::string& /*payId*/, const std::string& /*userData*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/, const std::string& /*userData*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/, int /*type*/, const std::string& /*userData*/) {}
    // Gift purchases; the productId and payDesc...custom forms have no
    // Android channel and stay empty there.
    virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*giftId*/, const std::string& /*giftType*/,
                          int /*giftNum*/, const std::string& /*levelId*/, const std::string& /*tokenType*/,
                          const std::string& /*userdata*/, const std::string& /*payPush*/) {}
    virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*giftId*/, const std::string& /*giftType*/,
                          int /*giftNum*/, const std::string& /*levelId*/, const std::string& /*tokenType*/,
                          const std::string& /*userdata*/, const std::string& /*payPush*/,
                          const std::string& /*productId*/) {}
    virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*payDesc*/, const std::string& /*giftId*/,
                          const std::string& /*giftType*/, const std::string& /*levelId*/,
                          const std::string& /*tokenType*/, const std::string& /*userData*/,
                          const std::string& /*payPush*/, const std::string& /*userId*/,
                          const std::string& /*custom*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/, const std::string& /*giftId*/,
                          const std::string& /*giftType*/, int /*giftNum*/, const std::string& /*levelId*/,
                          const std::string& /*tokenType*/, const std::string& /*userdata*/,
                          const std::string& /*payPush*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/, const std::string& /*giftId*/,
                          const std::string& /*giftType*/, int /*giftNum*/, const std::string& /*levelId*/,
                          const std::string& /*tokenType*/, const std::string& /*userdata*/,
                          const std::string& /*payPush*/, const std::string& /*productId*/) {}
    virtual void OrderPay(const std::string& /*payId*/, int /*price*/, const std::string& /*payDesc*/,
                          const std::string& /*giftId*/, const std::string& /*giftType*/,
                          const std::string& /*levelId*/, const std::string& /*tokenType*/,
                          const std::string& /*userData*/, const std::string& /*payPush*/,
                          const std::string& /*userId*/, const std::string& /*custom*/) {}
};

}  // namespace Kp
