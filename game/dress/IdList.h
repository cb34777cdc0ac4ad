#pragma once
#include <string>
#include <vector>

// The tables join ids and colours with '#'.
namespace IdList {
// "a#b" -> {"a", "b"}; "" -> {}.
std::vector<std::string> Split(const std::string& text, char separator = '#');
// "71000553#71001135" -> the numbers; an entry that is not a number is
// logged and left out.
std::vector<int> ParseInts(const std::string& text, char separator = '#');
}  // namespace IdList
