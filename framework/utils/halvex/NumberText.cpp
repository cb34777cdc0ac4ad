#include "framework/utils/halvex/NumberText.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "framework/utils/halvex/Blank.h"

namespace Halvex::Base::TypeChange {

template <class T>
bool NumberText::Parse(std::string_view text, T& value) {
    text = Detail::TrimBlank(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also takes "inf" and "nan"; numbers start with a digit or a point.
        const std::size_t first = text.front() == '-' ? 1 : 0;
        if (first >= text.size() || !((text[first] >= '0' && text[first] <= '9') || text[first] == '.')) {
            return false;
        }
    }
    T parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc{} || stop != end) {
        return false;
    }
    value = parsed;
    return true;
}

template <class T>
std::string NumberText::Format(T value) {
    char buffer[64];
    const auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, stop) : std::string();
}

#define HALVEX_NUMBER_TEXT(T)                                        \
    template bool NumberText::Parse<T>(std::string_view, T&); \
    template std::string NumberText::Format<T>(T);

HALVEX_NUMBER_TEXT(char)
HALVEX_NUMBER_TEXT(signed char)
HALVEX_NUMBER_TEXT(unsigned char)
HALVEX_NUMBER_TEXT(short)
HALVEX_NUMBER_TEXT(unsigned short)
HALVEX_NUMBER_TEXT(int)
HALVEX_NUMBER_TEXT(unsigned int)
HALVEX_NUMBER_TEXT(long)
HALVEX_NUMBER_TEXT(unsigned long)
HALVEX_NUMBER_TEXT(long long)
HALVEX_NUMBER_TEXT(unsigned long long)
HALVEX_NUMBER_TEXT(float)
HALVEX_NUMBER_TEXT(double)

#undef HALVEX_NUMBER_TEXT

}  // namespace Halvex::Base::TypeChange
