#include "sdk/core/records/JsonFields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kp {

bool ReadValue(const nlohmann::json& v, std::string& out) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_number_integer()) out = std::to_string(v.get<std::int64_t>());
    else if (v.is_number_unsigned()) out = std::to_string(v.get<std::uint64_t>());
    else if (v.is_number_float()) out = v.dump();
    else return false;
    return true;
}

bool ReadValue(const nlohmann::json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (!v.is_string()) return false;
    const auto& text = v.get_ref<const std::string&>();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ReadValue(const nlohmann::json& v, int& out) {
    std::int64_t value = 0;
    if (v.is_number_integer()) {
        value = v.get<std::int64_t>();
    } else if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        value = static_cast<std::int64_t>(v.get<std::uint64_t>());
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 2147483648.0) return false;
        value = static_cast<std::int64_t>(d);
    } else if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || begin == end) return false;
    } else {
        return false;
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

}  // namespace Kp
