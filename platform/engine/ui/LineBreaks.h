#pragma once
#include <string>
#include <vector>

namespace engine {

// Byte offsets into UTF-8 `text` where a line may break, after the usual
// Unicode rules (spaces, between East Asian characters, inside Thai words by
// dictionary). Always ends with text.size().
std::vector<size_t> LineBreakOffsets(const std::string& text);
// Byte offsets between user-perceived characters (a base letter keeps its
// marks), ending with text.size(): where an overlong word may be cut.
std::vector<size_t> CharacterBreakOffsets(const std::string& text);

}  // namespace engine
