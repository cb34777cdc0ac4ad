/*
 * Turns each statistics call into one named call on the host's bridge. The method string, the
 * number of arguments and their order form the contract with the host, so none of them can change
 * on this side alone. Attribute maps are first converted to the host's string map, while numbers
 * travel as numbers.
 */
#include "sdk/tj/TjAndroid.h"

#include "sdk/core/AndroidBridge.h"

namespace Kp {
namespace {
void Call(const char* method, AndroidBridge::Args args) { AndroidBridge::Instance().CallFun(method, args); }

// Strings pass through as they are and an empty value becomes "", so neither reaches the general
// conversion. Other kinds take the text ValueToText gives.
std::string ValueText(const host::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (std::holds_alternative<std::monostate>(v)) return "";
    return host::ValueToText(v);
}
}  // namespace

// Keys are kept, and an attribute with an empty value stays in the map with "" instead of being
// dropped.
host::StringMap TjAndroid::ToHashMap(const ObjectMap& attributes) {
    host::StringMap out;
    for (const auto& [k, v] : attributes) out[k] = ValueText(v);
    return out;
}

// The overloads share one host method name, so the host can tell them apart only by their
// arguments: the id alone, the id with a label, or the id with a map.
void TjAndroid::TJCustomEvent(const std::string& eventId) { Call("TJCustomEvent", {eventId}); }
void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label) { Call("TJCustomEvent", {eventId, label}); }
void TjAndroid::TJCustomEvent(const std::string& eventId, const ObjectMap& attributes) {
    Call("TJCustomEvent", {eventId, ToHashMap(attributes)});
}
void TjAndroid::TJEventValue(const std::string& eventId, const ObjectMap& attributes, int duration) {
    Call("TJEventValue", {eventId, ToHashMap(attributes), duration});
}
// The values are text already, so the pairs are copied without ValueText.
void TjAndroid::TJCustomEvent(const std::string& eventId, const StringMap& attributes) {
    Call("TJCustomEvent", {eventId, host::StringMap(attributes.begin(), attributes.end())});
}
void TjAndroid::TJEventValue(const std::string& eventId, const StringMap& attributes, int duration) {
    Call("TJEventValue", {eventId, host::StringMap(attributes.begin(), attributes.end()), duration});
}
void TjAndroid::StartLevel(const std::string& level) { Call("startLevel", {level}); }
void TjAndroid::FinishLevel(const std::string& level, const std::string& score) { Call("finishLevel", {level, score}); }
void TjAndroid::FailLevel(const std::string& level, const std::string& score) { Call("failLevel", {level, score}); }
void TjAndroid::TJPay(double money, double coin, int source) { Call("TJPay", {money, coin, source}); }
void TjAndroid::TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
    Call("TJPayAndBuy", {money, item, number, price, source});
}
void TjAndroid::onPageStart(const std::string& sid) { Call("onPageStart", {sid}); }
void TjAndroid::onPageEnd(const std::string& sid) { Call("onPageEnd", {sid}); }
// The host's name differs from the method's here, as it does for SetTjArtifact, which calls
// "setTrackArtifact".
void TjAndroid::ChargeResult(const std::string& tradeId) { Call("TJChargeResult", {tradeId}); }
void TjAndroid::TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
    Call("TJPayCharge", {orderId, payStatus, isReplenish});
}
// Uses the same host name as the three-argument form, but with a single JSON string.
void TjAndroid::TjPayCharge(const std::string& json) { Call("TJPayCharge", {json}); }
void TjAndroid::SetTjParameter(const std::string& json) { Call("setTjParameter", {json}); }
void TjAndroid::SetTjArtifact(const std::string& json) { Call("setTrackArtifact", {json}); }
void TjAndroid::SetCommonParameter(const std::string& json) { Call("setCommonParameter", {json}); }
void TjAndroid::SetALiYunUpData(const std::string& data) { Call("setALiYunUpData", {data}); }

}  // namespace Kp
