/*
 * Finds break positions with ICU and converts them from its UTF-16 indexes to byte offsets in the
 * UTF-8 input. Both public functions share Offsets and differ in the iterator they pick.
 */
#include "platform/engine/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {
namespace {

// Break iterators are costly to make; one of each kind serves the main thread.
icu::BreakIterator* Iterator(bool lines) {
    static std::unique_ptr<icu::BreakIterator> lineIt, charIt;
    auto& it = lines ? lineIt : charIt;
    if (!it) {
        UErrorCode status = U_ZERO_ERROR;
        it.reset(lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                       : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // A failed iterator is dropped, so callers get null and the next call tries again.
        if (U_FAILURE(status)) it.reset();
    }
    return it.get();
}

std::vector<size_t> Offsets(const std::string& text, bool lines) {
    std::vector<size_t> out;
    icu::BreakIterator* it = Iterator(lines);
    // The whole text then counts as one piece; empty text gives the single offset 0.
    if (!it || text.empty()) {
        out.push_back(text.size());
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    // The iterator reads u during the walk, so u must outlive the loop.
    it->setText(u);
    // UTF-16 index → UTF-8 byte offset, walked alongside the breaks.
    int32_t u16 = 0;
    size_t u8 = 0;
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
        // Breaks come in rising order, so one walk serves them all. In "aé" the character breaks 1
        // and 2 become bytes 1 and 3.
        while (u16 < b && u8 < text.size()) {
            UChar32 c = u.char32At(u16);
            u16 += U16_LENGTH(c);
            u8 += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        out.push_back(u8);
    }
    if (out.empty() || out.back() != text.size()) out.push_back(text.size());
    return out;
}

}  // namespace

std::vector<size_t> LineBreakOffsets(const std::string& text) { return Offsets(text, true); }
std::vector<size_t> CharacterBreakOffsets(const std::string& text) { return Offsets(text, false); }

}  // namespace engine
