// The sign-in calendar across days on the fake clock, and its date format.
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/save/SettingsStore.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/SginPanel.h"
#include "game/meta/SignDate.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr const char* kPanel = "CanvasRoot/CanvasWindows/SginPanel";
constexpr const char* kReward = "CanvasRoot/CanvasWindows/RewardPanel";
constexpr int64_t kChinaHour = 3600;

class SginPanelTest : public dress_test::GameFixture {
protected:
    // Boots at a China wall time of `chinaSeconds` since 1970.
    void BootAtChina(int64_t chinaSeconds) {
        testing_support::HarnessOptions options;
        // The harness starts from UTC milliseconds, so the China offset is taken off first:
        // midnight of 1 January in China is 16:00 UTC on 31 December.
        options.startUnixMs = (chinaSeconds - SignDate::kChinaOffset) * 1000;
        Boot(options).advance(0.5);
    }
    SginPanel& Open() {
        TZ::PanelController::Instance().Open("SginPanel", {true});
        game->advance(0.5);
        // The static_cast checks nothing at run time, so the name passed to Find must be that of a
        // SginPanel, and the panel must be open.
        return *static_cast<SginPanel*>(TZ::PanelController::Instance().Find("SginPanel"));
    }
    void CloseAll() {
        // A loop, because confirming one reward pop-up can bring up another that was waiting
        // behind it.
        while (game->find(kReward)) {
            game->tap(std::string(kReward) + "/bg/yesBtn");
            game->advance(1);
        }
        TZ::PanelController::Instance().Close("SginPanel");
        game->advance(1);
    }
    void Later(double hours) {
        // Moves only the clock, by hours that may be fractions or negative: 0.8 is 48 minutes. The
        // short advance then lets the game run at the new time.
        game->clock().AdvanceSeconds(hours * 3600);
        game->advance(0.1);
    }
    // Days count from 1 in the node names but from 0 in the claimed list, so day 2 here is entry 1
    // there.
    bool Active(int day, const char* child) {
        engine::Node* n = game->find(std::string(kPanel) + "/Bg/ItemGroup/day" + std::to_string(day) + "/" + child);
        return n && n->activeInHierarchy();
    }
    static std::vector<int> Claimed() { return TZ::SettingsStore::Instance().GetIntList("ReceiveData"); }
};

TEST_F(SginPanelTest, DatesAreWrittenAndReadInOneFixedFormat) {
    const int64_t t = 1767225600 + 23 * 3600 + 30 * 60;  // 2026-01-01 11:30 PM
    EXPECT_EQ(SignDate::Format(t), "1/1/2026 11:30 PM");
    EXPECT_EQ(SignDate::Format(1767225600 + 5 * 60), "1/1/2026 12:05 AM");
    EXPECT_EQ(SignDate::Parse("1/1/2026 11:30 PM"), t);
    // Twelve is the odd hour of this format: 12:00 PM is noon, half a day before the midnight of 1
    // January, while 12:05 AM above is five minutes past midnight.
    EXPECT_EQ(SignDate::Parse("12/31/2025 12:00 PM"), 1767225600 - 12 * 3600);
    // Beyond plain nonsense, these cover a month and a day that don't exist, a missing AM or PM,
    // and a stray character after a date that is otherwise right.
    for (const char* bad : {"", "yesterday", "13/1/2026 1:00 AM", "2/30/2026 1:00 AM", "1/1/2026 11:30", "1/1/2026 11:30 PMx"})
        EXPECT_FALSE(SignDate::Parse(bad).has_value()) << bad;
    // The first day at 11:30 PM: each later day begins at 00:30.
    EXPECT_EQ(SignDate::DaysSince(t, t + 50 * 60), 0);
    // 70 minutes after 11:30 PM is 00:40, past the 00:30 limit, so it counts as the next day
    // although far less than 24 hours have gone by. 50 minutes gives 00:20, still day 0.
    EXPECT_EQ(SignDate::DaysSince(t, t + 70 * 60), 1);
    EXPECT_EQ(SignDate::DaysSince(t, t - 23 * kChinaHour), 0);   // set back within the day
    // Two days back gives -1, not -2.
    EXPECT_EQ(SignDate::DaysSince(t, t - 48 * kChinaHour), -1);  // set back before the first day
}

TEST_F(SginPanelTest, FirstOpeningGrantsDayOneOnceAndNewDaysStartAtTheFirstDaysMinute) {
    BootAtChina(1767225600 + 23 * kChinaHour + 30 * 60);  // 11:30 PM China time
    auto& dress = DressData::GetInstance();
    Open();
    EXPECT_EQ(TZ::SettingsStore::Instance().GetString("SignFirstDay"), "1/1/2026 11:30 PM");
    EXPECT_TRUE(dress.GetDressForUnlock(71000204));
    EXPECT_EQ(Claimed(), (std::vector<int>{0}));
    CloseAll();

    Later(0.8);  // 00:18: still the first day
    Open();
    // No pop-up means the opening granted nothing: day one is already claimed and day two, though
    // marked as selected, hasn't begun.
    EXPECT_EQ(game->find(kReward), nullptr);
    EXPECT_TRUE(Active(1, "CompleteIcon"));
    EXPECT_TRUE(Active(2, "Selected"));
    CloseAll();

    Later(0.3);  // 00:36: the second day, a dress with 300 gold
    Open();
    EXPECT_TRUE(game->find(std::string(kReward) + "/bg/dressAndgold")->activeInHierarchy());
    // Owned with the claim, and the calendar shows it.
    EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), 1100);
    EXPECT_EQ(game->find(std::string(kPanel) + "/Bg/goldBtn/Text")->GetComponent<engine::Text>()->text(), "1100");
    CloseAll();
    // The 300 was added to the 800 when the day was claimed, before its pop-up was confirmed.
    // Paying again on confirmation would make it 1400.
    EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), 1100);
    EXPECT_EQ(Claimed(), (std::vector<int>{0, 1}));

    // From 00:36 on 2 January this goes back to 00:36 on 30 December.
    Later(-72);  // the clock set back before the first day: nothing is granted
    Open();
    EXPECT_EQ(game->find(kReward), nullptr);
    EXPECT_FALSE(Active(1, "Selected") || Active(2, "Selected") || Active(3, "Selected"));
}

TEST_F(SginPanelTest, MissedDaysAreCaughtUpByVideoEarliestFirstUntilAllSevenAreClaimed) {
    BootAtChina(1767225600 + 10 * kChinaHour);
    Open();
    CloseAll();
    Later(3 * 24);  // the fourth day, after missing days two and three
    Open();
    // Opening the calendar claims the current day alone, entry 3. Entries 1 and 2 stay open for
    // the videos.
    EXPECT_EQ(Claimed(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(Active(2, "mask/TipBg"));  // missed, claimable
    CloseAll();
    // Opened a second time without a reward on top, since today's is claimed, which leaves the
    // video button free to tap.
    Open();
    // After the missed days 1 and 2 the videos go on to days not yet reached, 4 to 6.
    for (int expected : {1, 2, 4, 5, 6}) {
        game->tap(std::string(kPanel) + "/Bg/ReceiveBtn");  // a watched advertisement
        game->advance(1);
        // The list keeps the order of claiming, not of the days: after {0, 3} the first video puts
        // 1 at the end.
        EXPECT_EQ(Claimed().back(), expected);
        game->tap(std::string(kReward) + "/bg/yesBtn");
        game->advance(1);
    }
    // With all seven days claimed the button is gone, so no further video can be asked for.
    EXPECT_FALSE(game->find(std::string(kPanel) + "/Bg/ReceiveBtn")->activeSelf());
    CloseAll();
    for (int id : {71000554, 71000604, 71000703, 71000804, 71000904, 71001003, 71001133, 71001203})
        EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(id)) << id;
}

TEST_F(SginPanelTest, AnUnreadableFirstDayStartsTheSeriesToday) {
    BootAtChina(1767225600 + 9 * kChinaHour);
    // Written before the calendar opens, since the opening is what reads it. The text is day first
    // and has no AM or PM, so it can't be parsed. The opening then stores the current time as the
    // first day and grants day one.
    TZ::SettingsStore::Instance().SetString("SignFirstDay", "31.12.2025 21:00");
    Open();
    EXPECT_EQ(TZ::SettingsStore::Instance().GetString("SignFirstDay"), "1/1/2026 9:00 AM");
    EXPECT_EQ(Claimed(), (std::vector<int>{0}));
    EXPECT_TRUE(game->logs().Contains("unreadable first day"));
}

}  // namespace
