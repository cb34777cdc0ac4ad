#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// nlohmann converts any stored number to an integer field without a word:
// 1e30 or 99999999999 wrap, -2.5 loses its fraction. Compares what was
// stored with the value read back (serialised again): wherever the read-back
// holds an integer, the stored number must be that same integer. Returns the
// JSON pointer of the first one that is not ("" for the value itself, or
// "/ID", "/3/1"), none when every integer came through unchanged.
std::optional<std::string> FirstAlteredInteger(const nlohmann::json& stored, const nlohmann::json& readBack);

// A float that is exactly a whole number an int64 holds without loss (within
// 2^53), as that integer; casting any other float to an integer may be
// undefined. Nullable: none for other floats and for non-numbers.
std::optional<int64_t> WholeNumber(const nlohmann::json& number);

// `number` as a T (an integer or enum type) when it is exactly an integer T
// holds: a JSON integer in range, or a whole-number float in range. Nullable:
// none for anything else, with no undefined cast on the way.
template <class T>
std::optional<T> IntegerOf(const nlohmann::json& number) {
    using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    static_assert(std::is_integral_v<U> && !std::is_same_v<U, bool>, "IntegerOf reads integer and enum types");
    if (number.is_number_unsigned()) {
        const uint64_t u = number.get<uint64_t>();
        if (!std::in_range<U>(u)) return std::nullopt;
        return static_cast<T>(static_cast<U>(u));
    }
    std::optional<int64_t> i;
    if (number.is_number_integer()) i = number.get<int64_t>();
    else i = WholeNumber(number);
    if (!i || !std::in_range<U>(*i)) return std::nullopt;
    return static_cast<T>(static_cast<U>(*i));
}

}  // namespace engine
