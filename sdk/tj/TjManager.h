/*
 * Gives the game one entry point for statistics and forwards each call to the platform interface
 * in mInterface. Most methods pass their arguments on unchanged; the others first turn a map or a
 * payment record into JSON text. Nothing is queued or stored here, so init must run, or an
 * interface be set, before the first event. What is really sent depends on the interface, whose
 * base methods do nothing.
 */
#pragma once
#include "sdk/extend/MonoSingleton.h"
#include "sdk/pay/PayRecords.h"
#include "sdk/tj/TjBase.h"

namespace Kp {

// The SDK's statistics: custom events, levels, payments and page views,
// passed to the host's statistics module.
class TjManager : public Extend::MonoSingleton<TjManager, TjBase>, public Extend::SingletonInterface<TjManager> {
public:
    static constexpr const char* kObjectName = "TjManager";
    using ObjectMap = TjBase::ObjectMap;
    using StringMap = TjBase::StringMap;

    // Creates a TjAndroid unless an interface is already set, so a different one has to be put in
    // place beforehand.
    void init() override;

    void TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
    void TJCustomEvent(const std::string& eventId, const std::string& label) { mInterface->TJCustomEvent(eventId, label); }
    // Values may be of any host type here; the Android interface turns them into text before
    // sending. The StringMap overload skips that step.
    void TJCustomEvent(const std::string& eventId, const ObjectMap& attributes) { mInterface->TJCustomEvent(eventId, attributes); }
    void TJCustomEvent(const std::string& eventId, const StringMap& attributes) { mInterface->TJCustomEvent(eventId, attributes); }
    void TJEventValue(const std::string& eventId, const ObjectMap& attributes, int duration) {
        mInterface->TJEventValue(eventId, attributes, duration);
    }
    void TJEventValue(const std::string& eventId, const StringMap& attributes, int duration) {
        mInterface->TJEventValue(eventId, attributes, duration);
    }
    void StartLevel(const std::string& level) { mInterface->StartLevel(level); }
    void FinishLevel(const std::string& level, const std::string& score) { mInterface->FinishLevel(level, score); }
    void FailLevel(const std::string& level, const std::string& score) { mInterface->FailLevel(level, score); }
    void TJPay(double money, double coin, int source) { mInterface->TJPay(money, coin, source); }
    void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
        mInterface->TJPayAndBuy(money, item, number, price, source);
    }
    void onPageStart(const std::string& sid) { mInterface->onPageStart(sid); }
    void onPageEnd(const std::string& sid) { mInterface->onPageEnd(sid); }
    void ChargeResult(const std::string& tradeId) { mInterface->ChargeResult(tradeId); }
    // This and TjPayOnAccount are further names for ChargeResult, so calling two of them for one
    // trade reports it twice.
    void TJChargeResult(const std::string& tradeId) { ChargeResult(tradeId); }
    void TjPayOnAccount(const std::string& tradeId) { ChargeResult(tradeId); }
    // TjAndroid doesn't override this, nor the TjSend* methods below, so on that interface these
    // calls have no effect.
    void DnCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2, const std::string& arg3) {
        mInterface->DnCallFunc(funcName, arg1, arg2, arg3);
    }
    void TjSendShowEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendShowEvent(eventId, val); }
    void TjSendClickEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendClickEvent(eventId, val); }
    void TjSendVideoShowEvent(const std::string& val) { mInterface->TjSendVideoShowEvent(val); }
    void TjSendLevelEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendLevelEvent(eventId, val); }
    void TjSendAccountEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendAccountEvent(eventId, val); }
    void TjSendShareEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendShareEvent(eventId, val); }
    void TjSendTrackingEvent(const std::string& eventId, const std::string& val) { mInterface->TjSendTrackingEvent(eventId, val); }
    // The last two arguments are accepted but not passed on; the interface gets the first seven.
    void TjPayPurchase(const std::string& orderId, const std::string& payId, double price, const std::string& giftId,
                       const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                       const std::string& /*userdata*/, const std::string& /*payPush*/) {
        mInterface->TjPayPurchase(orderId, payId, price, giftId, giftType, levelId, tokenType);
    }
    void TjPayPurchase(const std::string& json) { mInterface->TjPayPurchase(json); }
    // The record is turned into text by its own ToJson, then takes the same route as the JSON
    // overload.
    void TjPayPurchase(const PayParam& payParam) { mInterface->TjPayPurchase(payParam.ToJson()); }
    // Sent as one JSON string, so the host gets a single argument, unlike the three-argument
    // overload below.
    void TjPayCharge(const PayChargeParam& obj) { mInterface->TjPayCharge(nlohmann::json(obj).dump()); }
    void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
        mInterface->TjPayCharge(orderId, payStatus, isReplenish);
    }
    void TjPayCharge(const std::string& json) { mInterface->TjPayCharge(json); }
    // The text is forwarded without being parsed, so the caller must supply valid JSON.
    // SetTjLevelId and SetTjActivityProgress both end here.
    void SetTjParameter(const std::string& json) { mInterface->SetTjParameter(json); }
    void SetTjLevelId(const std::string& levelId);
    // json must be a complete JSON value, because it is pasted in unparsed: [1,2] is sent as
    // {"activities":[1,2]}, and an empty string would leave the key without a value.
    void SetTjActivityProgress(const std::string& json);
    // This and the two methods below take a flat map, so every value reaches the interface as a
    // JSON string, even one that looks like a number.
    void SetTjArtifact(const StringMap& attributes);
    void SetTjExtraData(const StringMap& attributes);
    void SetCommonParameter(const StringMap& dic);
    void SetALiYunUpData(const std::string& data) { mInterface->SetALiYunUpData(data); }

    // {"k":"v",...} written by the JSON writer (escaped); "{}" when empty.
    static std::string FlatJson(const StringMap& map);
};

}  // namespace Kp
