/*
 * Checks the wording that depends on a number or a label, first the singular rule alone and then
 * whole lines from the shipped tables. The second test initialises CommonData once and switches
 * the language for each case, since CountText and LabelLine take no language and read the current
 * one.
 */
#include "framework/language/LanguageWords.h"

#include <gtest/gtest.h>

#include "framework/language/CommonData.h"
#include "tests/framework/language/LanguageFixture.h"

namespace {

using languagetest::LanguageFixture;
using TZ::CommonData;
namespace words = TZ::LanguageWords;

TEST(LanguageWordsTest, TheSingularIsOneAndInFrenchAndPortugueseAlsoZero) {
    struct Case {
        const char* language;
        int count;
        bool singular;
    };
    // Russian 21 and German 11 end in 1 but are not singular, so a rule that looked only at the
    // last digit would fail. Zero is singular in French and plural in English.
    for (const Case& c : {Case{"language_English", 1, true}, {"language_English", 0, false}, {"language_English", 2, false},
                          {"language_French", 0, true}, {"language_French", 2, false}, {"language_Portuguese", 0, true},
                          {"language_Russian", 21, false}, {"language_German", 11, false}})
        EXPECT_EQ(words::IsSingular(c.language, c.count), c.singular) << c.language << " " << c.count;
}

// The shipped texts, as a player in each language reads them.
TEST(LanguageWordsTest, CountsAndLabelsReadInTheCurrentLanguage) {
    struct Case {
        const char* language;
        int count;
        const char* tip;
        const char* label;
    };
    LanguageFixture fx("English");
    CommonData::Instance().Init();
    for (const Case& c : {Case{"language_English", 1, "1 more spin to win a pet!", "Win rate: 42%"},
                          {"language_English", 4, "4 more spins to win a pet!", "Win rate: 42%"},
                          {"language_German", 1, "Noch 1 Drehung bis zum Haustier!", "Siegquote: 42%"},
                          {"language_French", 3, "Encore 3 tours pour gagner un compagnon !", "Taux de victoire\u00a0: 42%"},
                          {"language_Russian", 3, "До питомца осталось вращений: 3", "Процент побед: 42%"},
                          {"language_Japanese", 1, "あと1回でペットがもらえる！", "勝率：42%"},
                          {"language_Chinese", 2, "再抽2次必得宠物！", "胜率：42%"}}) {
        // Stops at a failed switch, because the lines below would otherwise be compared with the
        // texts of the previous language.
        ASSERT_TRUE(CommonData::Instance().SetLanguageName(c.language)) << c.language;
        // The count picks between the two text ids: in English 1 reads "spin" and 4 reads "spins".
        // The Russian line puts the number at the end.
        EXPECT_EQ(words::CountText(14040, 14037, c.count), c.tip) << c.language;
        // The separator differs by language: French has a no-break space before the colon and
        // Japanese a full-width colon, so callers pass only the value.
        EXPECT_EQ(words::LabelLine(10012, "42%"), c.label) << c.language;
    }
}

}  // namespace
