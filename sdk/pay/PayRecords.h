/*
 * Holds the plain data that payments pass around: the purchase request, fee items, lost trades,
 * order query results and charge reports. PayParam is filled by a constructor, adjusted by setters
 * and then serialized by its own methods, while three of the simple structs get their JSON
 * handling from the macro lines at the end.
 */
#pragma once
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/core/records/JsonFields.h"

namespace Kp {

// Neither "nonzero" nor "positive" means success, since PayCancel is -1 and PayNetError is 2.
// Compare with PaySuccess.
enum class PayStatus { PaySuccess = 1, PayFail = 0, PayCancel = -1, PayNetError = 2 };

// One purchase as the host's pay channel takes it.
class PayParam {
public:
    std::string _payId;
    int _price = 0;
    std::string _payDesc, _payCode;
    // Optional so that "never given" stays distinct from an empty string; the long constructors
    // fill it from custom.
    std::optional<std::string> _userData;  // absent after the two short constructors
    std::string _giftId, _giftType;
    int _giftPrice = 0;
    int _giftNum = 0;
    std::string _levelId, _tokenType, _custom, _payPush, _userId;
    // Starts as an empty object, so it serializes as {} and not as null.
    nlohmann::json extraParam = nlohmann::json::object();
    bool _isUseConfig = false;

    // From the host's configuration (description and pay code come from it).
    PayParam(std::string payId, std::string giftId, std::string giftType, int giftNum, int giftPrice, std::string levelId,
             std::string tokenType, std::string custom, std::string payPush, std::string userId);
    // The caller supplies price, description and pay code itself, and the configuration flag is
    // off.
    PayParam(std::string payId, int price, std::string payDesc, std::string payCode, std::string giftId,
             std::string giftType, int giftNum, int giftPrice, std::string levelId, std::string tokenType,
             std::string custom, std::string payPush, std::string userId);
    PayParam(std::string giftId, std::string userId, std::string custom);
    PayParam(std::string giftId, int price, std::string payDesc, std::string userId, std::string custom);

    // Leaves _giftPrice alone. A request built by the short constructor with price 600 and then
    // given SetPrice(500) carries price 500 and giftPrice 600.
    void SetPrice(int v) { _price = v; }
    // Has no effect on ToJson while _isUseConfig is true, because _ToDic then writes an empty
    // code.
    void SetPayCode(std::string v) { _payCode = std::move(v); }
    void SetGiftType(std::string v) { _giftType = std::move(v); }
    void SetGiftNum(int v) { _giftNum = v; }
    void SetLevelId(std::string v) { _levelId = std::move(v); }
    void SetTokenType(std::string v) { _tokenType = std::move(v); }
    void SetPayPush(std::string v) { _payPush = std::move(v); }
    void SetExtraParam(nlohmann::json v) { extraParam = std::move(v); }

    // Text values, keys in the host's order.
    std::vector<std::pair<std::string, std::string>> ToDic() const;
    // Numbers as numbers; with the host's configuration no description or code.
    nlohmann::ordered_json _ToDic() const;
    // Throws if a text field is not valid UTF-8, as dump does by default.
    std::string ToJson() const { return _ToDic().dump(); }

private:
    static void WarnLongCustom(const std::string& custom);
};

struct FeeItem {
    int ID = 0;
    int price = 0;
    std::string code, desc, giftPercent;
};

// Has no setters, so its values can change only by assigning a whole object. The pay id is an int
// here, unlike the text id in PayParam.
class LostTrade {
public:
    LostTrade(std::string tradeId, int payId, std::string userData)
        : tradeId_(std::move(tradeId)), payId_(payId), userData_(std::move(userData)) {}
    const std::string& GetTradeId() const { return tradeId_; }
    int GetPayId() const { return payId_; }
    const std::string& GetUserData() const { return userData_; }

private:
    std::string tradeId_;
    int payId_ = 0;
    std::string userData_;
};

struct QueryOrderInfo {
    std::string payDesc;
    int code = 0;
    std::string expireTime, payType;
    // Price and pay id are text and start as "-1", which keeps an unfilled record distinct from a
    // price of "0".
    std::string payPrice = "-1";
    std::string isConsume;
    std::string payId = "-1";
    std::string retMsg, deviceId, tradeState;
};

struct PayChargeParam {
    std::string level_id, gift_id, gift_price, token_type, charge_money, pay_channel, payment_status, order_id,
        order_timestamp, is_replenish;
};

// A field added to one of these structs must be added to its list too, or the macro is not told
// about it.
KP_RECORD_JSON(FeeItem, ID, price, code, desc, giftPercent)
KP_RECORD_JSON(QueryOrderInfo, payDesc, code, expireTime, payType, payPrice, isConsume, payId, retMsg, deviceId,
               tradeState)
KP_RECORD_JSON(PayChargeParam, level_id, gift_id, gift_price, token_type, charge_money, pay_channel, payment_status,
               order_id, order_timestamp, is_replenish)

}  // namespace Kp
