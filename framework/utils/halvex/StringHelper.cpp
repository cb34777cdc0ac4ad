#include "framework/utils/halvex/StringHelper.h"

#include <regex>

#include "framework/utils/halvex/CErrCode.h"

namespace Halvex::Base::Str {

using ErrCode::CErrCode;

int StringHelper::ReplaceFirst(std::string_view srcStr, std::string_view oldValue, std::string_view newValue,
                               std::string& result, int startIndex) {
    if (srcStr.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    result.assign(srcStr);
    if (oldValue.empty()) {
        return REPLACE_OLD_VALUE_EMPTY;
    }
    if (srcStr.size() < oldValue.size()) {
        return REPLACE_SOURCE_TOO_SHORT;
    }
    // A start outside the text finds nothing rather than failing.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > srcStr.size()) {
        return REPLACE_NOT_FOUND;
    }
    const std::size_t found = srcStr.find(oldValue, static_cast<std::size_t>(startIndex));
    if (found == std::string_view::npos) {
        return REPLACE_NOT_FOUND;
    }
    result.assign(srcStr.substr(0, found));
    result.append(newValue);
    result.append(srcStr.substr(found + oldValue.size()));
    return 0;
}

int StringHelper::CountString(std::string_view srcStr, std::string_view mark, int& count, int startIndex) {
    count = 0;
    if (srcStr.empty() || mark.empty()) {
        return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    }
    // Removing one occurrence may join two halves into a new one; that counts too.
    std::string text(srcStr);
    std::string rest;
    while (ReplaceFirst(text, mark, {}, rest, startIndex) == 0) {
        text.swap(rest);
        ++count;
    }
    return 0;
}

int StringHelper::DelLastChar(std::string_view srcStr, std::string_view mark, std::string& result) {
    if (srcStr.empty()) {
        result.clear();
        return CErrCode::ERR_BASE_STRING_INPUT_ERROR;
    }
    const std::size_t last = srcStr.rfind(mark);
    if (last == std::string_view::npos) {
        // Nothing to cut: the text stays whole and the caller learns there was no mark.
        result.assign(srcStr);
        return CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    }
    result.assign(srcStr.substr(0, last));
    return 0;
}

int StringHelper::QuickValidate(const std::string& express, std::string_view value) {
    if (value.empty()) {
        return CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR;
    }
    try {
        const std::regex pattern(express);
        return std::regex_search(value.begin(), value.end(), pattern) ? 0 : CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR;
    } catch (const std::regex_error&) {
        // An expression that does not compile is a bad argument, not a mismatch.
        return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    }
}

}  // namespace Halvex::Base::Str
