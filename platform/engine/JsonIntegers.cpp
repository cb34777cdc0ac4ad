#include "platform/engine/JsonIntegers.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using json = nlohmann::json;

// `stored` is exactly the integer `value`.
bool SameInteger(const json& stored, const json& value) {
    const bool negative = value.is_number_integer() && value.get<int64_t>() < 0;
    if (stored.is_number_unsigned() || (stored.is_number_integer() && stored.get<int64_t>() >= 0)) {
        return !negative && stored.get<uint64_t>() == value.get<uint64_t>();
    }
    if (stored.is_number_integer()) return negative && stored.get<int64_t>() == value.get<int64_t>();
    if (auto whole = WholeNumber(stored)) return negative ? *whole == value.get<int64_t>() : *whole >= 0 && static_cast<uint64_t>(*whole) == value.get<uint64_t>();
    return false;
}

std::optional<std::string> Walk(const json& stored, const json& back, const std::string& at) {
    if (back.is_number_integer() || back.is_number_unsigned()) {
        if (!SameInteger(stored, back)) return at;
        return std::nullopt;
    }
    if (back.is_array() && stored.is_array()) {
        for (size_t i = 0; i < back.size() && i < stored.size(); ++i)
            if (auto where = Walk(stored[i], back[i], at + "/" + std::to_string(i))) return where;
    } else if (back.is_object() && stored.is_object()) {
        for (const auto& [key, value] : back.items())
            if (auto it = stored.find(key); it != stored.end())
                if (auto where = Walk(*it, value, at + "/" + key)) return where;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int64_t> WholeNumber(const json& number) {
    if (!number.is_number_float()) return std::nullopt;
    const double d = number.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0) return std::nullopt;
    return static_cast<int64_t>(d);
}

std::optional<std::string> FirstAlteredInteger(const json& stored, const json& readBack) {
    return Walk(stored, readBack, "");
}

}  // namespace engine
