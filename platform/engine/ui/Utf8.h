#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers for text widgets. Malformed bytes decode as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
// Length in UTF-16 code units, the unit character limits count in.
size_t Utf16Length(std::string_view text);
// Removes the last code point; false when `text` is empty.
bool PopLastCodepoint(std::string& text);
// East Asian wide characters (CJK, kana, hangul, full-width forms): each may
// stand on its own for line breaking.
bool IsWideCodepoint(char32_t c);

}  // namespace engine
