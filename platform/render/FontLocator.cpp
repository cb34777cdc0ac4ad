/*
 * Asks fontconfig for a fixed series of families and gathers the matching font files into one
 * list. Each family goes through Match, which turns a name into a file, a face index and a family
 * name; Locate drops failures and repeats. The list is built on the first call and later calls
 * return copies of it.
 */
#include "platform/render/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace render {
namespace {

bool Match(const char* family, bool exactFamily, FontFace& out) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return false;
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The request is released before the null check, so both outcomes free it.
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    FcPatternGetString(match, FC_FAMILY, 0, &fam);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (ok && exactFamily) {
        // fontconfig answers with a substitute when the family is missing.
        ok = false;
        // A font can list several family names, so each one is compared, ignoring case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            if (strcasecmp(reinterpret_cast<const char*>(fam), family) == 0) ok = true;
    }
    // The strings belong to the match pattern, so they are copied into the face before that
    // pattern is destroyed.
    if (ok) out = {reinterpret_cast<const char*>(file), index, fam ? reinterpret_cast<const char*>(fam) : family};
    FcPatternDestroy(match);
    return ok;
}

std::vector<FontFace> Locate() {
    std::vector<FontFace> out;
    if (!FcInit()) return out;
    auto add = [&](const char* family, bool exact) {
        FontFace f;
        if (!Match(family, exact, f)) return;
        // The generic sans-serif request may resolve to a face already found by name; the same
        // file and index is kept once, at its earlier place.
        for (auto& have : out)
            if (have.file == f.file && have.index == f.index) return;
        out.push_back(f);
    };
    add("Noto Sans", true);
    add("Noto Sans CJK SC", true);
    add("Noto Sans Thai", true);
    add("Noto Sans Arabic", true);
    add("sans-serif", false);
    return out;
}

}  // namespace

std::vector<FontFace> LocateFallbackFonts() {
    // Installed fonts do not change during a run: located once, after which
    // fontconfig's own configuration is released (nothing else uses it).
    static const std::vector<FontFace> located = [] {
        std::vector<FontFace> faces = Locate();
        FcFini();
        return faces;
    }();
    return located;
}

}  // namespace render
