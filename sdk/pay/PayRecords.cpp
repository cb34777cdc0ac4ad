/*
 * Builds purchase records and turns them into the two forms the pay channel can be given: an
 * ordered list of text pairs and an ordered JSON object. The constructors decide whether
 * description and pay code come from the host's configuration, and the two output methods treat
 * that flag and absent user data differently.
 */
#include "sdk/pay/PayRecords.h"

#include "platform/engine/Log.h"

namespace Kp {
namespace {

// Length in UTF-16 units, as the pay channel counts it.
size_t Utf16Length(const std::string& s) {
    // Only lead bytes are examined: one to three bytes count as one unit, four bytes as two, a
    // surrogate pair. A text of one ASCII letter, one three-byte character and one four-byte emoji
    // has 8 bytes and gives 1 + 1 + 2 = 4.
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        units += len == 4 ? 2 : 1;
        // May step past the end when the last character is cut short; the loop condition then
        // stops before another byte is read.
        i += len;
    }
    return units;
}

}  // namespace

// Members are initialized in declaration order, and _userData is declared before _custom, so
// custom is copied before it is moved away. Reordering those fields would leave _userData with a
// moved-from string.
PayParam::PayParam(std::string payId, std::string giftId, std::string giftType, int giftNum, int giftPrice,
                   std::string levelId, std::string tokenType, std::string custom, std::string payPush, std::string userId)
    : _payId(std::move(payId)), _userData(custom), _giftId(std::move(giftId)), _giftType(std::move(giftType)),
      _giftPrice(giftPrice), _giftNum(giftNum), _levelId(std::move(levelId)), _tokenType(std::move(tokenType)),
      _custom(std::move(custom)), _payPush(std::move(payPush)), _userId(std::move(userId)), _isUseConfig(true) {}

PayParam::PayParam(std::string payId, int price, std::string payDesc, std::string payCode, std::string giftId,
                   std::string giftType, int giftNum, int giftPrice, std::string levelId, std::string tokenType,
                   std::string custom, std::string payPush, std::string userId)
    : _payId(std::move(payId)), _price(price), _payDesc(std::move(payDesc)), _payCode(std::move(payCode)),
      _userData(custom), _giftId(std::move(giftId)), _giftType(std::move(giftType)), _giftPrice(giftPrice),
      _giftNum(giftNum), _levelId(std::move(levelId)), _tokenType(std::move(tokenType)), _custom(std::move(custom)),
      _payPush(std::move(payPush)), _userId(std::move(userId)), _isUseConfig(false) {}

// The gift id doubles as the pay id. It is copied into _payId first and moved into _giftId
// afterwards, which relies on _payId being declared earlier.
PayParam::PayParam(std::string giftId, std::string userId, std::string custom)
    : _payId(giftId), _giftId(std::move(giftId)), _giftNum(1), _custom(std::move(custom)), _userId(std::move(userId)),
      _isUseConfig(true) {
    WarnLongCustom(_custom);
}

// The one price fills both _price and _giftPrice, for a single gift.
PayParam::PayParam(std::string giftId, int price, std::string payDesc, std::string userId, std::string custom)
    : _payId(giftId), _price(price), _payDesc(std::move(payDesc)), _giftId(std::move(giftId)), _giftPrice(price),
      _giftNum(1), _custom(std::move(custom)), _userId(std::move(userId)), _isUseConfig(false) {
    WarnLongCustom(_custom);
}

void PayParam::WarnLongCustom(const std::string& custom) {
    // Exactly 128 units pass silently and 129 warn; the text is kept whole either way.
    if (Utf16Length(custom) > 128)
        engine::LogWarning("Pay 游戏开发者自定义的其他信息超过128字节，建议优化处理。custom：" + custom);
}

std::vector<std::pair<std::string, std::string>> PayParam::ToDic() const {
    // Absent user data becomes an empty string here, while _ToDic writes null. Description and pay
    // code are sent as stored, even when the configuration flag is set.
    return {{"id", _payId},
            {"price", std::to_string(_price)},
            {"payDesc", _payDesc},
            {"payCode", _payCode},
            {"userdata", _userData.value_or("")},
            {"giftId", _giftId},
            {"giftType", _giftType},
            {"giftNum", std::to_string(_giftNum)},
            {"giftPrice", std::to_string(_giftPrice)},
            {"levelId", _levelId},
            {"tokenType", _tokenType},
            {"custom", _custom},
            {"payPush", _payPush},
            {"userId", _userId},
            {"isUseConfig", _isUseConfig ? "1" : "0"},
            {"extParams", extraParam.dump()}};
}

nlohmann::ordered_json PayParam::_ToDic() const {
    nlohmann::ordered_json j;
    // ordered_json keeps insertion order, so the order of these assignments is the order of keys
    // in the output.
    j["id"] = _payId;
    j["price"] = _price;
    j["payDesc"] = _isUseConfig ? "" : _payDesc;
    j["payCode"] = _isUseConfig ? "" : _payCode;
    j["userdata"] = _userData ? nlohmann::ordered_json(*_userData) : nlohmann::ordered_json();
    j["giftId"] = _giftId;
    j["giftType"] = _giftType;
    j["giftNum"] = _giftNum;
    j["giftPrice"] = _giftPrice;
    j["levelId"] = _levelId;
    j["tokenType"] = _tokenType;
    j["custom"] = _custom;
    j["payPush"] = _payPush;
    j["userId"] = _userId;
    j["isUseConfig"] = _isUseConfig ? "1" : "0";
    // Stored as dumped text, not as a nested object, so a reader has to parse it a second time.
    // With nothing set it is the string {}.
    j["extParams"] = extraParam.dump();
    return j;
}

}  // namespace Kp
