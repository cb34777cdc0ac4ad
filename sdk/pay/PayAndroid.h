/*
 * Declares the Android side of PayBase, overriding the calls that have a host method and leaving
 * the rest to the base's empty defaults. PayManager::init creates one when no interface is set yet
 * and reaches it through mInterface. The object declares no fields of its own, so anything
 * remembered between calls lives in the host or in PayManager.
 */
#pragma once
#include "sdk/pay/PayBase.h"

namespace Kp {

// Payment on Android: the host's bridge for the pay channel and its
// activity for the lost-order lists; order queries go to the publisher's
// order service over HTTP.
class PayAndroid : public PayBase {
public:
    // These overloads hide the OrderPay forms of PayBase that are not redeclared here, such as
    // those with productId. Such a form can be called only through a PayBase pointer or reference,
    // where it does nothing.
    void OrderPay(int payId) override;
    void OrderPay(int payId, int price) override;
    void OrderPay(int payId, const std::string& userData) override;
    void OrderPay(int payId, int price, const std::string& userData) override;
    void OrderPay(int payId, int price, int type, const std::string& userData) override;
    void OrderPay(const StringMap& dic, int isUseConfig) override;
    // Takes a complete JSON text, not a pay id, although a lone string argument also resolves to
    // this overload.
    void OrderPay(const std::string& json) override;
    void OrderPay(const std::string& payId, int price) override;
    void OrderPay(const std::string& payId, const std::string& userData) override;
    void OrderPay(const std::string& payId, int price, const std::string& userData) override;
    void OrderPay(const std::string& payId, int price, int type, const std::string& userData) override;
    void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                  const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush) override;
    void OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                  int giftNum, const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                  const std::string& payPush) override;
    void OrderPayWithType(int payId, int price, int payType, const std::string& userData) override;
    void OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData) override;
    // Decides between the host's exit dialog and the game's own ExitPanel in
    // PayManager::ShowExitPanel.
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
    bool IsPayReady() override;
    std::string GetDefaultFeeInfo() override;
    // An answer of -1 makes PayManager report payment results without an order query.
    int GetDefaultPayType() override;
    bool IsBillingPointExist(int bp) override;
    int GetButtonType(int id) override;
    int GetMarketType() override;
    int GetGiftCtrlFlagUse(int giftId) override;
    void OpenMarket(const std::string& packageName) override;
    void OpenAppraise() override;
    // Gives an empty list for an unreadable answer as well as for no entries.
    std::vector<int> GetLostPayList() override;
    void ClearPayList(int payId) override;
    // Nullopt means the host's answer was not a JSON array; an empty vector means it held no
    // usable entries.
    std::optional<std::vector<std::string>> GetLostTradeIdList() override;
    void ClearTradeIdList(const std::string& tradeId) override;
    // Runs the check in the host, unlike QueryOrderInGame, which contacts the order service from
    // here.
    void QueryOrder(const std::string& orderId) override;
    void ShowPayFailDialog() override;
    void SetPayWxFirst() override;
    void SetPayZfbFirst() override;
    std::optional<std::vector<std::string>> GetLostTradeInfoList() override;
    void ClearTradeInfoList(const std::string& tradeId) override;
    void SetConsumeOrderSwitch(bool isConsumer) override;
    bool GetConsumeOrderSwitch() override;
    std::string GetUnshippedOrderList() override;
    std::string ConsumePayOrder(const std::string& orderId) override;
    std::string GetFeeInfoByType(int payType) override;
    std::string GetFeeItemByTypeAndId(int payType, int payId) override;
    std::string GetDefaultFeeItem(int payId) override;
    std::string GetFeeItemByTypeAndId(int payType, const std::string& payId) override;
    std::string GetDefaultFeeItem(const std::string& payId) override;
    void ReplenishmentPayOrder() override;
    // Returns at once; PayManager waits for the list under the action name "shipped".
    void GetUnshippedOrderListInThread() override;
    // May answer PayManager before it returns, when no signature can be made.
    void QueryOrderInGame(const std::string& orderId) override;
};

}  // namespace Kp
