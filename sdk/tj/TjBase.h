#pragma once
#include <map>
#include <string>

#include "platform/host/Bridge.h"

namespace Kp {

// The statistics platform interface; the base sends nothing.
class TjBase {
public:
    // The "map of string to object" of the statistics calls: any host value.
    using ObjectMap = std::map<std::string, host::Value>;
    using StringMap = std::map<std::string, std::string>;
    virtual ~TjBase() = default;

    virtual void init() {}
    virtual void TJCustomEvent(const std::string& /*eventId*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const ObjectMap& /*attributes*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/, const ObjectMap& /*attributes*/, int /*duration*/) {}
    virtual void TJCustomEvent(const std::string& /*eventId*/, const StringMap& /*attributes*/) {}
    virtual void TJEventValue(const std::string& /*eventId*/, const StringMap& /*attributes*/, int /*duration*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
    virtual void TJPay(double /*money*/, double /*coin*/, int /*source*/) {}
    virtual void TJPayAndBuy(double /*money*/, const std::string& /*item*/, int /*number*/, double /*price*/, int /*source*/) {}
    virtual void onPageStart(const std::string& /*sid*/) {}
    virtual void onPageEnd(const std::string& /*sid*/) {}
    virtual void ChargeResult(const std::string& /*tradeId*/) {}
    virtual void DnCallFunc(const std::string& /*funcName*/, const std::string& /*arg1*/, const std::string& /*arg2*/,
                            const std::string& /*arg3*/) {}
    virtual void TjSendShowEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendClickEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendVideoShowEvent(const std::string& /*val*/) {}
    virtual void TjSendLevelEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendAccountEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendShareEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjSendTrackingEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    virtual void TjPayPurchase(const std::string& /*orderId*/, const std::string& /*payId*/, double /*price*/,
                               const std::string& /*giftId*/, const std::string& /*giftType*/, const std::string& /*levelId*/,
                               const std::string& /*tokenType*/) {}
    virtual void TjPayPurchase(const std::string& /*json*/) {}
    virtual void TjPayCharge(const std::string& /*orderId*/, int /*payStatus*/, int /*isReplenish*/) {}
    virtual void TjPayCharge(const std::string& /*json*/) {}
    virtual void SetTjParameter(const std::string& /*json*/) {}
    virtual void SetTjArtifact(const std::string& /*json*/) {}
    virtual void SetTjExtraData(const std::string& /*json*/) {}
    virtual void SetCommonParameter(const std::string& /*json*/) {}
    virtual void SetALiYunUpData(const std::string& /*data*/) {}
};

}  // namespace Kp
