#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"

// Date-times are stored as calendar text so the files stay readable; the day
// of the week is derived again on reading.
template <>
struct nlohmann::adl_serializer<engine::DateTime> {
    static void to_json(nlohmann::json& j, const engine::DateTime& d) {
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.year, d.month, d.day, d.hour, d.minute,
                      d.second, d.millisecond);
        j = text;
    }
    static void from_json(const nlohmann::json& j, engine::DateTime& d) {
        const std::string text = j.get<std::string>();
        engine::DateTime r;
        if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%d", &r.year, &r.month, &r.day, &r.hour, &r.minute, &r.second,
                        &r.millisecond) != 7)
            throw std::invalid_argument("not a date-time: " + text);
        d = engine::Clock::FromUnixMs(engine::Clock::ToUnixMs(r), 0);
    }
};

namespace savefile {

// The type tag stored beside every value, so a value read back with another
// type than it was written with is noticed instead of misread. Enums are
// stored as their numbers; any other class is a record (fields by name,
// through its nlohmann to_json/from_json).
template <class T, class = void>
struct SaveType {
    static std::string Tag() { return "record"; }
};

template <class T>
struct SaveType<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Tag() { return "int"; }
};
template <>
struct SaveType<bool> {
    static std::string Tag() { return "bool"; }
};
template <>
struct SaveType<int32_t> {
    static std::string Tag() { return "int"; }
};
template <>
struct SaveType<int64_t> {
    static std::string Tag() { return "int64"; }
};
template <>
struct SaveType<float> {
    static std::string Tag() { return "float"; }
};
template <>
struct SaveType<std::string> {
    static std::string Tag() { return "string"; }
};
template <>
struct SaveType<engine::DateTime> {
    static std::string Tag() { return "datetime"; }
};
template <class T>
struct SaveType<std::vector<T>> {
    static std::string Tag() { return "list<" + SaveType<T>::Tag() + ">"; }
};
template <class K, class V, class C, class A>
struct SaveType<std::map<K, V, C, A>> {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "save maps are keyed by int or enum");
    static std::string Tag() { return "map<" + SaveType<K>::Tag() + "," + SaveType<V>::Tag() + ">"; }
};

}  // namespace savefile
