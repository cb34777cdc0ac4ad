#include "sdk/controllers/PayController.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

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

bool AllDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

// Thousands groups as stores write them: a lead of one to three digits, then
// groups of two or three (Indian style) ending in a group of three.
bool GroupedInteger(std::string_view s, char separator) {
    if (s.find(separator) == std::string_view::npos) return AllDigits(s);
    size_t from = 0;
    for (bool first = true;; first = false) {
        const size_t at = s.find(separator, from);
        const std::string_view group = s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        const bool last = at == std::string_view::npos;
        if (!AllDigits(group) || group.empty()) return false;
        if (first ? group.size() > 3 : last ? group.size() != 3 : group.size() < 2 || group.size() > 3) return false;
        if (last) return true;
        from = at + 1;
    }
}

// The number of a price text made of digits, '.', ',' and a leading sign.
// The decimal mark is the last '.' or ',' when at most two digits follow it
// ("4,99", "1.234,56", "1,234.56"); every other mark groups thousands.
std::optional<double> PriceNumber(std::string_view n) {
    const bool negative = !n.empty() && n[0] == '-';
    if (!n.empty() && (n[0] == '-' || n[0] == '+')) n.remove_prefix(1);
    if (n.find_first_of("0123456789") == std::string_view::npos || n.find_first_of("+-") != std::string_view::npos)
        return std::nullopt;
    std::string_view whole = n, fraction;
    char decimalMark = 0;
    if (const size_t mark = n.find_last_of(".,"); mark != std::string_view::npos && n.size() - mark - 1 <= 2) {
        decimalMark = n[mark];
        whole = n.substr(0, mark);
        fraction = n.substr(mark + 1);
    }
    if (!AllDigits(fraction)) return std::nullopt;
    const bool dots = whole.find('.') != std::string_view::npos, commas = whole.find(',') != std::string_view::npos;
    if (dots && commas) return std::nullopt;
    const char separator = dots ? '.' : ',';
    if ((dots || commas) && separator == decimalMark) return std::nullopt;
    if (!GroupedInteger(whole, separator)) return std::nullopt;
    std::string plain(negative ? "-" : "");
    for (char c : whole)
        if (c != separator) plain += c;
    plain += ".";
    plain += fraction;
    plain += "0";
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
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
    const std::optional<double> v = PriceNumber(n);
    if (!v || percentage == 0) return "can't Pay";
    const double scaled = std::nearbyint((100.0 / percentage) * *v);  // halves to even
    // Beyond what a whole number holds there is no price to show.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return "can't Pay";
    const auto a = static_cast<long long>(scaled);
    std::string out = p;
    const size_t at = out.find(n);
    if (at == std::string::npos) return GroupThousands(a);
    out.replace(at, n.size(), GroupThousands(a));
    return out;
}

}  // namespace TZ
