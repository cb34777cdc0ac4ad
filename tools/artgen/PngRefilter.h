#pragma once
#include <string>

namespace tools {

// The same 8-bit RGB or RGBA picture written again with only the none, sub
// and up row filters: the game decodes those far faster than the paeth rows
// a general writer picks for gradients, for a few more bytes. Other PNGs,
// and any that do not read, come back unchanged.
std::string RefilterForFastDecoding(const std::string& png);

}  // namespace tools
