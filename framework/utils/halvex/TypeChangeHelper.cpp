#include "framework/utils/halvex/TypeChangeHelper.h"

#include <optional>
#include <sstream>

namespace Halvex::Base::TypeChange {

namespace {

using ErrCode::CErrCode;

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return 99;
}

// A 32-bit integer written in a base, read the way the platform's base
// conversion reads it: a sign only in base 10, an optional 0x in base 16, and
// in the other bases the full 32 unsigned bits (so ffffffff is -1).
std::optional<std::int32_t> ParseInt32(std::string_view text, int base) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        if (negative && base != 10) {
            return std::nullopt;
        }
        ++i;
    }
    if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    const std::uint64_t limit = base == 10 ? (negative ? 0x80000000ull : 0x7FFFFFFFull) : 0xFFFFFFFFull;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    const auto bits = static_cast<std::uint32_t>(negative ? (0 - value) : value);
    return static_cast<std::int32_t>(bits);
}

// Base 10 keeps the sign; the other bases show the two's complement bits.
std::string WriteInt32(std::int32_t value, int base) {
    if (base == 10) {
        return NumberText::Format(value);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    auto bits = static_cast<std::uint32_t>(value);
    std::string text;
    do {
        text.insert(text.begin(), kDigits[bits % static_cast<std::uint32_t>(base)]);
        bits /= static_cast<std::uint32_t>(base);
    } while (bits != 0);
    return text;
}

bool IsSupportedBase(int base) {
    return base == 2 || base == 8 || base == 10 || base == 16;
}

}  // namespace

StreamSplitter TypeChangeHelper::ReadStringFromReader(std::istream& reader, char splitor) {
    return StreamSplitter(reader, splitor);
}

int TypeChangeHelper::ReadTokens(std::string_view text, char splitor, std::vector<std::string>& tokens) {
    std::istringstream reader{std::string(text)};
    StreamSplitter splitter = ReadStringFromReader(reader, splitor);
    for (const std::string& token : splitter) {
        tokens.push_back(token);
    }
    return splitter.Failed() ? ERR_READ_MAP_TEXT : 0;
}

int TypeChangeHelper::ConvertBase(std::string_view value, int from, int to, std::string& outdata) {
    outdata.clear();
    if (!IsSupportedBase(from) || !IsSupportedBase(to)) {
        return CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR;
    }
    const std::optional<std::int32_t> number = ParseInt32(value, from);
    if (!number) {
        return CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR;
    }
    std::string text = WriteInt32(*number, to);
    // Short binary results are shown as a full byte.
    if (to == 2 && text.size() >= 3 && text.size() < 8) {
        text.insert(0, 8 - text.size(), '0');
    }
    outdata = std::move(text);
    return 0;
}

int TypeChangeHelper::RepairZero(std::string_view text, int limitedLength, std::string& result) {
    const auto missing = static_cast<long long>(limitedLength) - static_cast<long long>(text.size());
    result.assign(missing > 0 ? static_cast<std::size_t>(missing) : 0, '0');
    result.append(text);
    return 0;
}

int TypeChangeHelper::BytesToInt32(std::span<const std::uint8_t> data, int& result) {
    result = 0;
    if (data.size() < 4) {
        return CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR;
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(data[0]) | (static_cast<std::uint32_t>(data[1]) << 8) |
                               (static_cast<std::uint32_t>(data[2]) << 16) |
                               (static_cast<std::uint32_t>(data[3]) << 24);
    result = static_cast<std::int32_t>(bits);
    return 0;
}

}  // namespace Halvex::Base::TypeChange
