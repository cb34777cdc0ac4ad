#pragma once
#include <string>
#include <vector>

namespace render {

struct FontFace {
    std::string file;
    int index = 0;  // face in a collection (.ttc)
    std::string family;
};

// The fonts text is drawn with, found through fontconfig, in fallback order:
// Noto Sans (Latin, Cyrillic, Vietnamese), Noto Sans CJK SC (Chinese,
// Japanese, Korean), Noto Sans Thai, Noto Sans Arabic, then whatever
// fontconfig gives for sans-serif. Missing families are skipped. Located
// once per run.
std::vector<FontFace> LocateFallbackFonts();

}  // namespace render
