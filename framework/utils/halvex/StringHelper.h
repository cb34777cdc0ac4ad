#pragma once

#include <string>
#include <string_view>

namespace Halvex::Base::Str {

// Small text operations with integer result codes.
class StringHelper {
public:
    // Positive results of ReplaceFirst: the text is handed back unchanged.
    static constexpr int REPLACE_NOT_FOUND = 50521;
    static constexpr int REPLACE_SOURCE_TOO_SHORT = 50522;
    static constexpr int REPLACE_OLD_VALUE_EMPTY = 50523;

    static int ReplaceFirst(std::string_view srcStr, std::string_view oldValue, std::string_view newValue,
                            std::string& result, int startIndex = 0);
    static int CountString(std::string_view srcStr, std::string_view mark, int& count, int startIndex = 0);
    static int DelLastChar(std::string_view srcStr, std::string_view mark, std::string& result);
    static int QuickValidate(const std::string& express, std::string_view value);
};

}  // namespace Halvex::Base::Str
