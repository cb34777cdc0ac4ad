#pragma once
#include "sdk/tj/TjBase.h"

namespace Kp {

// Statistics on Android, through the host's bridge. The TjSend* events,
// DnCallFunc, the purchase records and the extra data stay silent here.
class TjAndroid : public TjBase {
public:
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void TJCustomEvent(const std::string& eventId, const ObjectMap& attributes) override;
    void TJEventValue(const std::string& eventId, const ObjectMap& attributes, int duration) override;
    void TJCustomEvent(const std::string& eventId, const StringMap& attributes) override;
    void TJEventValue(const std::string& eventId, const StringMap& attributes, int duration) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void TJPay(double money, double coin, int source) override;
    void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) override;
    void onPageStart(const std::string& sid) override;
    void onPageEnd(const std::string& sid) override;
    void ChargeResult(const std::string& tradeId) override;
    void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) override;
    void TjPayCharge(const std::string& json) override;
    void SetTjParameter(const std::string& json) override;
    void SetTjArtifact(const std::string& json) override;
    void SetCommonParameter(const std::string& json) override;
    void SetALiYunUpData(const std::string& data) override;

    // The host's hash map of an attribute map (values as their text).
    static host::StringMap ToHashMap(const ObjectMap& attributes);
};

}  // namespace Kp
