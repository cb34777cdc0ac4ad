#pragma once
#include <string>

namespace TZ {

// Words that change with the current language beyond a plain text row:
// the label colon and the singular/plural choice of a count.
namespace LanguageWords {

// "Label: value" with the current language's colon (text 10015), so the
// full-width colon shows only where the language writes one.
std::string LabelLine(int labelId, const std::string& value);

// Text `oneId` or `otherId` by the current language's rule for `count`,
// with "{0}" replaced by the count.
std::string CountText(int oneId, int otherId, int count);

// True when `count` takes the singular in language table `languageName`.
bool IsSingular(const std::string& languageName, int count);

}  // namespace LanguageWords
}  // namespace TZ
