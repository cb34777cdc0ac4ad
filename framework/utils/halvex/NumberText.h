#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Halvex::Base::TypeChange {

// Locale-independent number text: the same digits whatever the process locale.
class NumberText {
public:
    // The plain number types that text converts to directly (bool and the
    // character types are handled by their own rules).
    template <class T>
    static constexpr bool IsNumber =
        std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
        !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
        !std::is_same_v<T, char32_t> && !std::is_same_v<T, long double>;

    // Whole text as one number: blanks around it and a leading sign are allowed,
    // anything else left over, an overflow or no digits fail.
    template <class T>
    static bool Parse(std::string_view text, T& value);

    // Shortest text that reads back to the same value.
    template <class T>
    static std::string Format(T value);
};

}  // namespace Halvex::Base::TypeChange
