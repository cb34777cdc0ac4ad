#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/utils/halvex/Blank.h"
#include "framework/utils/halvex/CErrCode.h"
#include "framework/utils/halvex/NumberText.h"
#include "framework/utils/halvex/StreamSplitter.h"

namespace Halvex::Base::TypeChange {

namespace Detail {
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
}  // namespace Detail

// Text to typed values (numbers, bool, enums, nested lists and maps), base
// conversion, joining, zero padding and byte reading. Every operation reports
// an integer code and always assigns its output; none throws.
class TypeChangeHelper {
public:
    static constexpr char KEY_VALUE_SPRITER = ':';
    static constexpr char LIST_SPRITER = ',';
    static constexpr char MAP_SPRITER = ',';
    static constexpr int READER_FRAME_SIZE = StreamSplitter::FRAME_SIZE;

    // The map text could not be read to its end.
    static constexpr int ERR_READ_MAP_TEXT = 50527;

    template <class T>
    static int TryConvertValue(std::string_view value, T& result);

    template <class T>
    static int ConvertStringToAnyList(std::string_view srcStr, std::vector<T>& result,
                                      char listSpriter = LIST_SPRITER) {
        return FillList(srcStr, result, listSpriter);
    }

    template <class TKey, class TValue>
    static int ConvertStringToAnyMap(std::string_view srcStr, std::map<TKey, TValue>& result,
                                     char keyValueSpriter = KEY_VALUE_SPRITER, char mapSpriter = MAP_SPRITER) {
        return FillMap(srcStr, result, keyValueSpriter, mapSpriter);
    }

    static StreamSplitter ReadStringFromReader(std::istream& reader, char splitor);

    template <class Range>
    static int ParseListToString(const Range& list, std::string& result, char listSpriter = LIST_SPRITER);

    static int ConvertBase(std::string_view value, int from, int to, std::string& outdata);
    static int RepairZero(std::string_view text, int limitedLength, std::string& result);
    static int BytesToInt32(std::span<const std::uint8_t> data, int& result);

    template <class T>
    static T GetDefault() {
        return T{};
    }

private:
    template <class T>
    static int ConvertTo(std::string_view value, T& result);
    template <class ListT>
    static int FillList(std::string_view srcStr, ListT& result, char listSpriter);
    template <class MapT>
    static int FillMap(std::string_view srcStr, MapT& result, char keyValueSpriter, char mapSpriter);
    template <class Item>
    static std::string ItemText(const Item& item);

    // Tokens of the text between separators, read through the stream splitter.
    static int ReadTokens(std::string_view text, char splitor, std::vector<std::string>& tokens);
};

template <class T>
int TypeChangeHelper::TryConvertValue(std::string_view value, T& result) {
    result = T{};
    if (value.empty()) {
        return ErrCode::CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    }
    try {
        T converted{};
        const int code = ConvertTo(value, converted);
        if (code == 0) {
            result = std::move(converted);
        }
        return code;
    } catch (...) {
        result = T{};
        return ErrCode::CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    }
}

template <class T>
int TypeChangeHelper::ConvertTo(std::string_view value, T& result) {
    if constexpr (std::is_same_v<T, bool>) {
        result = value != "0";
        return 0;
    } else if constexpr (NumberText::IsNumber<T>) {
        return NumberText::Parse(value, result) ? 0 : ErrCode::CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    } else if constexpr (std::is_same_v<T, std::string>) {
        result.assign(value);
        return 0;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!NumberText::Parse(value, raw)) {
            return ErrCode::CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        }
        result = static_cast<T>(raw);
        return 0;
    } else if constexpr (Detail::IsMap<T>::value) {
        return FillMap(value, result, KEY_VALUE_SPRITER, MAP_SPRITER);
    } else if constexpr (Detail::IsList<T>::value) {
        return FillList(value, result, LIST_SPRITER);
    } else {
        // Types without a text form (characters among them) keep their default.
        return 0;
    }
}

template <class ListT>
int TypeChangeHelper::FillList(std::string_view srcStr, ListT& result, char listSpriter) {
    result.clear();
    const std::string_view text = Base::Detail::TrimBlank(srcStr);
    if (text.empty()) {
        return ErrCode::CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = text.find(listSpriter, start);
        typename ListT::value_type item{};
        if (TryConvertValue(text.substr(start, stop - start), item) == 0) {
            result.push_back(std::move(item));
        }
        if (stop == std::string_view::npos) {
            return 0;
        }
        start = stop + 1;
    }
}

template <class MapT>
int TypeChangeHelper::FillMap(std::string_view srcStr, MapT& result, char keyValueSpriter, char mapSpriter) {
    result.clear();
    const std::string_view text = Base::Detail::TrimBlank(srcStr);
    if (text.empty()) {
        return ErrCode::CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    }
    std::vector<std::string> tokens;
    const int code = ReadTokens(text, mapSpriter, tokens);
    for (const std::string& token : tokens) {
        const std::size_t split = token.find(keyValueSpriter);
        if (split == std::string::npos || token.find(keyValueSpriter, split + 1) != std::string::npos) {
            continue;
        }
        typename MapT::key_type key{};
        typename MapT::mapped_type mapped{};
        const std::string_view whole(token);
        if (TryConvertValue(whole.substr(0, split), key) == 0 && TryConvertValue(whole.substr(split + 1), mapped) == 0) {
            result.try_emplace(std::move(key), std::move(mapped));  // the first occurrence of a key wins
        }
    }
    return code;
}

template <class Range>
int TypeChangeHelper::ParseListToString(const Range& list, std::string& result, char listSpriter) {
    std::string text;
    for (const auto& item : list) {
        text += ItemText(item);
        text += listSpriter;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    result = std::move(text);
    return 0;
}

template <class Item>
std::string TypeChangeHelper::ItemText(const Item& item) {
    if constexpr (std::is_convertible_v<const Item&, std::string_view>) {
        return std::string(std::string_view(item));
    } else if constexpr (std::is_same_v<Item, char>) {
        return std::string(1, item);
    } else if constexpr (std::is_same_v<Item, bool>) {
        return item ? "1" : "0";
    } else if constexpr (std::is_enum_v<Item>) {
        return NumberText::Format(static_cast<std::underlying_type_t<Item>>(item));
    } else {
        static_assert(NumberText::IsNumber<Item>, "list items must be texts, numbers or enums");
        return NumberText::Format(item);
    }
}

}  // namespace Halvex::Base::TypeChange
