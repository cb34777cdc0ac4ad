#include "sdk/controllers/PayController.h"

#include <cmath>
#include <regex>

#include "framework/events/FrameworkInitSteps.h"
#include "platform/engine/Log.h"
#include "sdk/analytics/SDKID.h"

QUEN_FRAMEWORK_INIT_STEP(SDKManager, "TZ.SDKManager.Init", [] { TZ::SDKManager::Init(); });

namespace TZ {

namespace {

// Keeps the characters a price's number is written with.
std::string NumberPart(const std::string& price) {
    std::string n;
    for (char c : price)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ',') n += c;
    return n;
}

// Whole number with thousands separators; 0 gives "".
std::string GroupThousands(long long value) {
    if (value == 0) return "";
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace

void SDKManager::Init() { SDKID::InitIDs(); }

void PayController::Init(std::unique_ptr<IPay> payCommon) {
    if (provider_ || !payCommon) return;
    provider_ = std::move(payCommon);
    payInstance = provider_.get();
    engine::LogInfo("PayController.Init: environment " + environment);
    // The platform has no online services to wait for: the provider starts at once.
    engine::LogInfo("StartInit InitPay");
    payInstance->InitPay();
}

std::string PayController::GetProductPrice(const std::string& productId, const std::string& defaultPrice) {
    if (!isInited || !payInstance) return defaultPrice;
    std::string price = payInstance->GetProductPrice(productId);
    engine::LogInfo("GetProductPrice " + productId + ": " + price);
    return price;
}

std::string PayController::GetDecimalFromString(const std::string& productId, int percentage, const std::string& defaultPrice) {
    const std::string p = GetProductPrice(productId, defaultPrice);
    const std::string n = NumberPart(p);
    static const std::regex kNumber(R"(^[+-]?[\d,]*[.]?\d*$)");
    if (n.empty() || percentage == 0 || !std::regex_match(n, kNumber)) return "can't Pay";
    std::string plain;
    for (char c : n)
        if (c != ',') plain += c;
    double v = 0;
    try {
        v = std::stod(plain);
    } catch (const std::exception&) {
        return "can't Pay";
    }
    const double scaled = (100.0 / percentage) * v;
    const auto a = static_cast<long long>(std::nearbyint(scaled));  // halves to even
    std::string out = p;
    const size_t at = out.find(n);
    if (at == std::string::npos) return GroupThousands(a);
    out.replace(at, n.size(), GroupThousands(a));
    return out;
}

}  // namespace TZ
