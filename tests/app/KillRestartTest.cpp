// The game killed outright (SIGKILL) at fixed points of a scripted run and at
// seeded points of the player's road, then started again on the same data
// folder: the save files still parse, nothing is set aside as unreadable,
// and everything the run had confirmed is there, purchases included.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(QUEN_BINARY_DIR) / "app" / "quenbrook";
const std::string kGM = "CanvasRoot/Canvas/GMPanel/List/";

struct Totals {
    int gold = 0, hearts = 0, tickets = 0, loginDays = 0;
};

// What one scripted run confirms, in order: each step is a debug-panel tap
// followed by a screenshot, whose printed line means the tap's frame (and the
// save at its end) is finished.
struct Step {
    const char* button;
    int Totals::*total;  // what the tap grows
    int amount;
};
const Step kSteps[] = {
    {"GoldAdd", &Totals::gold, 99999},
    {"LeafAdd", &Totals::hearts, 99999},
    {"TicketAdd", &Totals::tickets, 999},
    {"GoldAdd", &Totals::gold, 99999},
};

std::string Script() {
    std::string s = "wait 0.5\ntap CanvasRoot/Canvas/StartPanel/GMButton\nwait 0.2\n";
    int n = 0;
    for (const Step& step : kSteps)
        s += "tap " + kGM + step.button + "\nscreenshot c" + std::to_string(++n) + ".png\n";
    // Killed during this wait at the latest; it bounds a run that is never killed.
    return s + "wait 60\n";
}

// The game in a child process; photos go to `gallery` when one is given.
class Child : public testing_support::ChildProcess {
public:
    Child(const std::vector<std::string>& args, const fs::path& errFile, const fs::path& gallery = {})
        : ChildProcess(kGame, args, errFile, gallery.empty() ? std::map<std::string, std::string>{} : std::map<std::string, std::string>{{"XDG_PICTURES_DIR", gallery.string()}}) {}
};

std::string ReadAll(const fs::path& file) { return engine::AtomicFile::Read(file).value_or(""); }

// Every save and settings file parses; nothing was set aside as unreadable.
void ExpectFilesSound(const fs::path& dir, const std::string& when) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << when << ": " << entry.path();
        if (!name.ends_with(".es3") && name != "settings.json") continue;
        auto doc = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
        EXPECT_TRUE(doc.is_object()) << when << ": " << entry.path() << " does not parse";
    }
}

Totals ReadTotals(const fs::path& dir) {
    auto doc = nlohmann::json::parse(ReadAll(dir / "GlobleData" / "GlobleData.es3"), nullptr, false);
    Totals t{800, 0, 0, 0};  // a first start's, before anything is stored
    if (!doc.is_object()) return t;
    auto value = [&](const char* key) { return doc.contains(key) ? doc[key]["v"] : nlohmann::json(); };
    t.gold = value("Orvik_GoldNum").is_number() ? value("Orvik_GoldNum").get<int>() : 800;
    t.hearts = value("Orvik_HeartNum").is_number() ? value("Orvik_HeartNum").get<int>() : 0;
    auto wheel = value("Orvik_LuckyWheelData");
    t.tickets = wheel.is_object() && wheel.contains("Ticket") ? wheel["Ticket"].get<int>() : 0;
    t.loginDays = value("Orvik_LoginDayNum").is_number() ? value("Orvik_LoginDayNum").get<int>() : 0;
    return t;
}

// The bought one-time products, as the global save and the store's account hold them.
struct Purchases {
    std::vector<std::string> saved, account;
};

Purchases ReadPurchases(const fs::path& dir) {
    Purchases p;
    auto strings = [](const nlohmann::json& list, std::vector<std::string>& out) {
        if (!list.is_array()) return;
        for (const auto& id : list)
            if (id.is_string()) out.push_back(id.get<std::string>());
    };
    auto doc = nlohmann::json::parse(ReadAll(dir / "GlobleData" / "GlobleData.es3"), nullptr, false);
    if (doc.is_object() && doc.contains("Orvik_IAPUnlockData")) strings(doc["Orvik_IAPUnlockData"]["v"], p.saved);
    strings(nlohmann::json::parse(ReadAll(dir / "SimStore" / "account.json"), nullptr, false), p.account);
    return p;
}

TEST(KillRestartTest, NothingConfirmedIsLostWhenTheGameIsKilled) {
    testing_support::TempDir data, work;
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    const fs::path script = work.path() / "steps.txt";
    ASSERT_TRUE(engine::AtomicFile::Write(script, Script()));
    const std::vector<std::string> scripted = {"--headless", "--gm", "--data", data.path().string(), "--script",
                                               script.string()};

    // Kill points: how many confirmed steps each run reaches before it is
    // killed (0: right after start-up). Each run goes on from the last one.
    const int killAfter[] = {0, 1, 3, 4, 2};
    Totals confirmed{800, 0, 0, 0};
    for (int points : killAfter) {
        const std::string when = "killed after " + std::to_string(points) + " steps";
        Child child(scripted, work.path() / "stderr.txt");
        int seen = -1;  // the start-up line comes first
        while (seen < points) {
            auto line = child.ReadLine();
            ASSERT_TRUE(line) << when << ": the game ended early\n" << ReadAll(work.path() / "stderr.txt");
            if (line->starts_with("screenshots go to") || line->starts_with("screenshot ")) ++seen;
        }
        child.Kill();
        for (int i = 0; i < points; ++i) confirmed.*kSteps[i].total += kSteps[i].amount;
        // The start-up counts the day before the first step can be taken.
        if (points > 0) confirmed.loginDays = std::max(confirmed.loginDays, 1);

        ExpectFilesSound(data.path(), when);
        const Totals saved = ReadTotals(data.path());
        // At least what was confirmed; more only in whole taps the run made
        // before the kill landed.
        EXPECT_GE(saved.gold, confirmed.gold) << when;
        EXPECT_GE(saved.hearts, confirmed.hearts) << when;
        EXPECT_GE(saved.tickets, confirmed.tickets) << when;
        EXPECT_EQ((saved.gold - 800) % 99999, 0) << when << ": gold " << saved.gold;
        EXPECT_EQ(saved.hearts % 99999, 0) << when;
        EXPECT_EQ(saved.tickets % 999, 0) << when;
        EXPECT_GE(saved.loginDays, confirmed.loginDays) << when << ": the sign-in day count is lost";
        confirmed = {saved.gold, saved.hearts, saved.tickets, saved.loginDays};
    }

    // A plain start on the killed folder reads it all and sets nothing aside.
    Child last({"--headless", "--data", data.path().string(), "--seconds", "0.5"}, work.path() / "stderr.txt");
    while (last.ReadLine()) {
    }
    const int status = last.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = ReadAll(work.path() / "stderr.txt");
    EXPECT_EQ(log.find("unreadable"), std::string::npos) << log;
    ExpectFilesSound(data.path(), "after a clean start");
    const Totals after = ReadTotals(data.path());
    EXPECT_EQ(after.gold, confirmed.gold);
    EXPECT_EQ(after.hearts, confirmed.hearts);
    EXPECT_EQ(after.tickets, confirmed.tickets);
    EXPECT_GE(after.loginDays, confirmed.loginDays);
}

// The player's road up to the shop, killed right after the clothes bundle
// is bought: the purchase is kept, in the save and in the store's account,
// and a later start still has it.
TEST(KillRestartTest, APurchaseConfirmedBeforeTheKillIsKept) {
    testing_support::TempDir data, work;
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    const std::string bought = "08k-shop-bundle-bought.png";
    std::string demo = ReadAll(fs::path(QUEN_CONTENT_DIR) / "demo.txt");
    const size_t at = demo.find("screenshot " + bought);
    ASSERT_NE(at, std::string::npos) << "the demo no longer buys the bundle";
    demo = demo.substr(0, demo.find('\n', at) + 1) + "wait 60\n";
    const fs::path script = work.path() / "road.txt";
    ASSERT_TRUE(engine::AtomicFile::Write(script, demo));

    {
        Child child({"--headless", "--data", data.path().string(), "--script", script.string()}, work.path() / "stderr.txt",
                    work.path() / "photos");
        for (;;) {
            auto line = child.ReadLine();
            ASSERT_TRUE(line) << "the game ended before the purchase\n" << ReadAll(work.path() / "stderr.txt");
            if (line->starts_with("screenshot ") && line->ends_with(bought)) break;
        }
        child.Kill();
    }
    ExpectFilesSound(data.path(), "killed after the purchase");
    const std::vector<std::string> bundle = {"unlock_50_clothing"};
    EXPECT_EQ(ReadPurchases(data.path()).saved, bundle);
    EXPECT_EQ(ReadPurchases(data.path()).account, bundle);

    Child last({"--headless", "--data", data.path().string(), "--seconds", "0.5"}, work.path() / "stderr.txt",
               work.path() / "photos");
    while (last.ReadLine()) {
    }
    const int status = last.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ExpectFilesSound(data.path(), "after a clean start");
    EXPECT_EQ(ReadPurchases(data.path()).saved, bundle);
    EXPECT_EQ(ReadPurchases(data.path()).account, bundle);
}

// What the road has stored: the totals, the unlocked dresses, the saved
// works, the bought products and the claimed sign-in days.
struct RoadSave {
    // A first start's, before anything is stored.
    int gold = 800, hearts = 0, unlocks = 0, works = 0, purchases = 0, signDays = 0;
    bool operator==(const RoadSave&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RoadSave& r) {
    return out << "gold " << r.gold << ", hearts " << r.hearts << ", unlocks " << r.unlocks << ", works " << r.works
               << ", purchases " << r.purchases << ", sign-in days " << r.signDays;
}

RoadSave ReadRoadSave(const fs::path& dir) {
    RoadSave r;
    auto doc = nlohmann::json::parse(ReadAll(dir / "GlobleData" / "GlobleData.es3"), nullptr, false);
    auto value = [&](const char* key) { return doc.is_object() && doc.contains(key) ? doc[key]["v"] : nlohmann::json(); };
    if (value("Orvik_GoldNum").is_number()) r.gold = value("Orvik_GoldNum").get<int>();
    if (value("Orvik_HeartNum").is_number()) r.hearts = value("Orvik_HeartNum").get<int>();
    for (const auto& entry : value("Orvik_UnLockDressData"))
        if (entry.is_array() && entry.size() == 2 && entry[1].is_array()) r.unlocks += static_cast<int>(entry[1].size());
    r.purchases = static_cast<int>(ReadPurchases(dir).saved.size());
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir / "ZafirelData", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++r.works;
    auto settings = nlohmann::json::parse(ReadAll(dir / "settings.json"), nullptr, false);
    if (settings.is_object() && settings.contains("ReceiveData") && settings["ReceiveData"]["v"].is_string()) {
        const std::string days = settings["ReceiveData"]["v"].get<std::string>();
        if (!days.empty()) r.signDays = 1 + static_cast<int>(std::count(days.begin(), days.end(), ','));
    }
    return r;
}

// The whole player's road killed at seeded points, each on a fresh folder:
// after the kill every file parses and nothing is set aside, and a start
// again keeps everything that was stored before the kill.
TEST(KillRestartTest, TheRoadKilledAtSeededPointsStartsAgainWithAllItHadStored) {
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    const fs::path demo = fs::path(QUEN_CONTENT_DIR) / "demo.txt";
    const std::string text = ReadAll(demo);
    int shots = 0;
    for (size_t at = text.find("\nscreenshot "); at != std::string::npos; at = text.find("\nscreenshot ", at + 1)) ++shots;
    ASSERT_GT(shots, 10);
    std::mt19937 seeded(32);
    std::uniform_int_distribution<int> point(1, shots - 1);
    for (int run = 0; run < 3; ++run) {
        const int killAfter = point(seeded);
        const std::string when = "killed after screenshot " + std::to_string(killAfter);
        testing_support::TempDir data, work;
        {
            Child child({"--headless", "--data", data.path().string(), "--script", demo.string()}, work.path() / "stderr.txt",
                        work.path() / "photos");
            int seen = 0;
            while (seen < killAfter) {
                auto line = child.ReadLine();
                ASSERT_TRUE(line) << when << ": the game ended early\n" << ReadAll(work.path() / "stderr.txt");
                if (line->starts_with("screenshot ")) ++seen;
            }
            child.Kill();
        }
        ExpectFilesSound(data.path(), when);
        const RoadSave stored = ReadRoadSave(data.path());

        Child again({"--headless", "--data", data.path().string(), "--seconds", "0.5"}, work.path() / "stderr.txt",
                    work.path() / "photos");
        while (again.ReadLine()) {
        }
        const int status = again.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << when;
        const std::string log = ReadAll(work.path() / "stderr.txt");
        EXPECT_EQ(log.find("unreadable"), std::string::npos) << when << "\n" << log;
        ExpectFilesSound(data.path(), when + ", then started again");
        EXPECT_EQ(ReadRoadSave(data.path()), stored) << when;
    }
}

// What the claims of the road have stored: the purses, and the record each
// kind of claim writes with its reward.
struct Owned {
    int gold = 800, hearts = 0;
    int contests = 0;     // finished contests counted in the profile
    int stages = 0;       // growth stages received
    int wheelSpins = 0;   // spins drawn
    int signDays = 0;     // sign-in days claimed
    int dailyGold = 500;  // the daily gold offer's next amount
    int goldDressTaken = 0;
    int freeGoldClaims = 0;  // free gold taken today
    bool operator==(const Owned&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Owned& o) {
    return out << "gold " << o.gold << ", hearts " << o.hearts << ", contests " << o.contests << ", stages " << o.stages
               << ", wheel spins " << o.wheelSpins << ", sign-in days " << o.signDays << ", daily gold " << o.dailyGold
               << ", dress-with-gold taken " << o.goldDressTaken << ", free gold claims " << o.freeGoldClaims;
}

Owned ReadOwned(const fs::path& dir) {
    Owned o;
    auto doc = nlohmann::json::parse(ReadAll(dir / "GlobleData" / "GlobleData.es3"), nullptr, false);
    auto value = [&](const char* key) { return doc.is_object() && doc.contains(key) ? doc[key]["v"] : nlohmann::json(); };
    auto number = [&](const char* key, int& out) {
        if (value(key).is_number()) out = value(key).get<int>();
    };
    number("Orvik_GoldNum", o.gold);
    number("Orvik_HeartNum", o.hearts);
    number("Orvik_DailyGoldNum", o.dailyGold);
    number("Orvik_FreeAddNum", o.freeGoldClaims);
    if (value("Orvik_DressGoldNum").is_number()) o.goldDressTaken = value("Orvik_DressGoldNum").get<int>() == 0;
    if (auto main = value("Orvik_OrvikMainData"); main.is_object() && main.contains("sessionNum")) o.contests = main["sessionNum"].get<int>();
    if (auto stages = value("Orvik_UnlockGrowthData"); stages.is_array()) o.stages = static_cast<int>(stages.size());
    if (auto wheel = value("Orvik_LuckyWheelData"); wheel.is_object() && wheel.contains("TotalTimes")) o.wheelSpins = wheel["TotalTimes"].get<int>();
    o.signDays = ReadRoadSave(dir).signDays;
    return o;
}

// The demo road up to one of its screenshots, then `then`, then a long wait
// that the kill ends.
std::string RoadTo(const std::string& shot, const std::string& then) {
    std::string demo = ReadAll(fs::path(QUEN_CONTENT_DIR) / "demo.txt");
    const size_t at = demo.find("screenshot " + shot);
    if (at == std::string::npos) return "";
    return demo.substr(0, demo.find('\n', at) + 1) + then + "wait 60\n";
}

// Plays `script` on `data` and kills the game right after the screenshot
// `shot` has been taken (its frame and the save at its end are done).
void PlayAndKill(const fs::path& data, const fs::path& work, const std::string& script, const std::string& shot,
                 const std::map<std::string, std::string>& env = {}) {
    const fs::path file = work / "script.txt";
    ASSERT_TRUE(engine::AtomicFile::Write(file, script));
    std::map<std::string, std::string> all = env;
    all["XDG_PICTURES_DIR"] = (work / "photos").string();
    testing_support::ChildProcess child(kGame, {"--headless", "--data", data.string(), "--script", file.string()},
                                        work / "stderr.txt", all);
    for (;;) {
        auto line = child.ReadLine();
        ASSERT_TRUE(line) << "the game ended before " << shot << "\n" << ReadAll(work / "stderr.txt");
        if (line->starts_with("screenshot ") && line->ends_with(shot)) break;
    }
    child.Kill();
}

// A plain start on the folder, as a player coming back after the kill.
void StartAgain(const fs::path& data, const fs::path& work, const std::map<std::string, std::string>& env = {}) {
    std::map<std::string, std::string> all = env;
    all["XDG_PICTURES_DIR"] = (work / "photos").string();
    testing_support::ChildProcess again(kGame, {"--headless", "--data", data.string(), "--seconds", "0.5"}, work / "stderr.txt", all);
    while (again.ReadLine()) {
    }
    const int status = again.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(work / "stderr.txt");
}


// One kind of claim: where on the road it is made, the taps that make it,
// and what it adds to the save (gold -1: some gold, the amount being drawn).
struct KillPoint {
    const char* name;
    const char* after;  // the road's screenshot the claim follows
    const char* claim;
    Owned adds;         // differences from the save before the claim
};

std::ostream& operator<<(std::ostream& out, const KillPoint& k) { return out << k.name; }

const KillPoint kKillPoints[] = {
    {"contest result, later", "18-pk-end.png", "tap CanvasRoot/Canvas/PKEndPanel/bg/GoldBan/noBtn\n", {-1, -1, 1, 0, 0, 0, 0, 0}},
    {"contest result, video", "18-pk-end.png", "tap CanvasRoot/Canvas/PKEndPanel/bg/GoldBan/goldBtn\nwait 0.3\n", {-1, -1, 1, 0, 0, 0, 0, 0}},
    {"growth stage", "08h-growth-stage.png",
     "tap CanvasRoot/CanvasWindows/GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/ReceiveBtn\n", {200, 0, 0, 1, 0, 0, 0, 0}},
    {"gold pack", "08j-shop.png",
     "tap CanvasRoot/CanvasWindows/ShopPanel/bg/Top/bgPanel/payBtn\nwait 0.5\n"
     "tap CanvasRoot/CanvasWindows/ShopPanel/bg/PayPanel/GoldBan1/VideoBtn\n", {1000, 0, 0, 0, 0, 0, 0, 0}},
    {"daily dress with gold", "08j-shop.png", "tap CanvasRoot/CanvasWindows/ShopPanel/bg/DailyPanel/DressGoldBan/VideoBtn\nwait 0.3\n",
     {500, 0, 0, 0, 0, 0, 0, 1}},
    {"daily gold", "08j-shop.png", "tap CanvasRoot/CanvasWindows/ShopPanel/bg/DailyPanel/GoldBan/VideoBtn\nwait 0.3\n",
     {500, 0, 0, 0, 0, 0, 50, 0}},
    // The free gold opens three minutes after the start.
    {"free gold", "08j-shop.png", "wait 120\ntap CanvasRoot/CanvasWindows/ShopPanel/bg/DailyPanel/FreeGoldBan/VideoBtn\n",
     {150, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"wheel spin, mid-turn", "08d-wheel.png", "tap CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/ADBtn\nwait 0.3\n", {-1, 0, 0, 0, 1, 0, 0, 0}},
    {"sign-in day by video", "08s-sign-reward.png",
     "tap CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn\nwait 1\ntap CanvasRoot/CanvasWindows/SginPanel/Bg/ReceiveBtn\nwait 0.3\n",
     {300, 0, 0, 0, 0, 1, 0, 0}},
};

class KillAfterClaim : public testing::TestWithParam<KillPoint> {};

// Killed right after a claim, before any pop-up is confirmed or any roll
// has ended: the claim and what it pays are both stored, and a start again
// neither loses nor pays them a second time.
TEST_P(KillAfterClaim, TheClaimAndItsRewardAreOwnedExactlyOnce) {
    const KillPoint& point = GetParam();
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    const std::string before = RoadTo(point.after, "");
    ASSERT_FALSE(before.empty()) << "the demo no longer has " << point.after;
    testing_support::TempDir plain, claimed, work;
    PlayAndKill(plain.path(), work.path(), before, point.after);
    const Owned start = ReadOwned(plain.path());

    PlayAndKill(claimed.path(), work.path(), RoadTo(point.after, std::string(point.claim) + "screenshot claimed.png\n"), "claimed.png");
    ExpectFilesSound(claimed.path(), point.name);
    const Owned killed = ReadOwned(claimed.path());
    Owned expected = start;
    expected.hearts = killed.hearts;
    if (point.adds.hearts >= 0) {
        expected.hearts = start.hearts + point.adds.hearts;
    } else {
        EXPECT_TRUE(killed.hearts == start.hearts || killed.hearts == start.hearts + 100) << killed;  // 100 a won first contest
    }
    expected.gold = point.adds.gold >= 0 ? start.gold + point.adds.gold : killed.gold;
    if (point.adds.gold < 0) {
        EXPECT_GT(killed.gold, start.gold) << "the claim's gold is lost";
    }
    expected.contests += point.adds.contests;
    expected.stages += point.adds.stages;
    expected.wheelSpins += point.adds.wheelSpins;
    expected.signDays += point.adds.signDays;
    expected.dailyGold += point.adds.dailyGold;
    expected.goldDressTaken += point.adds.goldDressTaken;
    expected.freeGoldClaims += point.adds.freeGoldClaims;
    EXPECT_EQ(killed, expected) << "before the claim: " << start;

    StartAgain(claimed.path(), work.path());
    ExpectFilesSound(claimed.path(), std::string(point.name) + ", then started again");
    EXPECT_EQ(ReadOwned(claimed.path()), killed);
}

INSTANTIATE_TEST_SUITE_P(KillRestartTest, KillAfterClaim, testing::ValuesIn(kKillPoints),
                         [](const testing::TestParamInfo<KillPoint>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// A time zone that puts the local clock at `secondsOfDay` now (within twelve
// hours either way of UTC), moved by `shift` seconds: how these runs move the
// game's clock, forward and back.
struct LocalClock {
    int offset = 0;  // local minus UTC, seconds
    static LocalClock At(int secondsOfDay) {
        const int64_t utc = static_cast<int64_t>(std::time(nullptr)) % 86400;
        int offset = static_cast<int>(secondsOfDay - utc);
        if (offset > 12 * 3600) offset -= 86400;
        if (offset <= -12 * 3600) offset += 86400;
        return {offset};
    }
    LocalClock Moved(int shift) const { return {offset + shift}; }
    std::map<std::string, std::string> Env() const {
        const int a = std::abs(offset);
        char zone[32];
        // POSIX zones count west of UTC as positive.
        std::snprintf(zone, sizeof zone, "QBK%c%02d:%02d:%02d", offset > 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
        return {{"TZ", zone}};
    }
};

int WheelVideoSpins(const fs::path& dir) {
    auto doc = nlohmann::json::parse(ReadAll(dir / "GlobleData" / "GlobleData.es3"), nullptr, false);
    if (!doc.is_object() || !doc.contains("Orvik_LuckyWheelData")) return 0;
    const auto& wheel = doc["Orvik_LuckyWheelData"]["v"];
    return wheel.is_object() && wheel.contains("AdTimes") ? wheel["AdTimes"].get<int>() : 0;
}

struct ClockCase {
    const char* name;
    bool wheel;        // the wheel's video spins, else the daily shop's day
    int secondsOfDay;  // the local time of the first run
    int shift;         // how far the clock moves for the second run
    int expected;      // video spins after the second run's spin, or days counted
};

std::ostream& operator<<(std::ostream& out, const ClockCase& c) { return out << c.name; }

const ClockCase kClockCases[] = {
    // Two video spins, killed; the next run opens the wheel and asks for one more.
    {"wheel back ten minutes within the day", true, 12 * 3600, -600, 2},
    {"wheel back across midnight", true, 180, -600, 1},
    {"wheel forward across midnight", true, 86400 - 360, 600, 1},
    // A start, then a start with the clock moved.
    {"daily shop back two hours across midnight", false, 300, -7200, 2},
    {"daily shop forward two hours within the day", false, 300, 7200, 1},
};

class KillWithClockMoved : public testing::TestWithParam<ClockCase> {};

// The run after a kill with the game's clock moved: the wheel's daily video
// spins start over on another calendar day and only then, and the daily shop
// rolls over when its stored next day lies more than a day ahead.
TEST_P(KillWithClockMoved, TheDayRulesFollowTheCalendarDay) {
    const ClockCase& c = GetParam();
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    testing_support::TempDir data, work;
    const LocalClock first = LocalClock::At(c.secondsOfDay);
    if (c.wheel) {
        const std::string spins =
            "tap CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/ADBtn\nwait 6\ntap CanvasRoot/CanvasWindows/RewardPanel/bg/yesBtn\nwait 1\n"
            "tap CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/ADBtn\nwait 6\nscreenshot spun.png\n";
        PlayAndKill(data.path(), work.path(), RoadTo("08d-wheel.png", spins), "spun.png", first.Env());
        ASSERT_EQ(WheelVideoSpins(data.path()), 2);
        const std::string again =
            "wait 0.5\ntap CanvasRoot/Canvas/StartPanel/bg\nwait 3\ntap CanvasRoot/Canvas/Main/middle/WheelBtn\nwait 1\n"
            "tap CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/ADBtn\nwait 0.5\nscreenshot again.png\nwait 60\n";
        PlayAndKill(data.path(), work.path(), again, "again.png", first.Moved(c.shift).Env());
        EXPECT_EQ(WheelVideoSpins(data.path()), c.expected);
    } else {
        StartAgain(data.path(), work.path(), first.Env());
        ASSERT_EQ(ReadTotals(data.path()).loginDays, 1);
        StartAgain(data.path(), work.path(), first.Moved(c.shift).Env());
        EXPECT_EQ(ReadTotals(data.path()).loginDays, c.expected);
    }
    ExpectFilesSound(data.path(), c.name);
}

INSTANTIATE_TEST_SUITE_P(KillRestartTest, KillWithClockMoved, testing::ValuesIn(kClockCases),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

// The wheel's fifth spin gives pet 2, whose reward is a dress: killed while
// the pet's card is up, before either pop-up is confirmed, the pet and its
// dress are both kept, and a start again keeps them once.
TEST(KillRestartTest, APetWonIsKeptWithItsRewardWhenKilledBeforeItsPopUps) {
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    testing_support::TempDir data, work;
    PlayAndKill(data.path(), work.path(), RoadTo("08d-wheel.png", ""), "08d-wheel.png");
    // As four earlier spins and a dress-end ticket would have left the wheel.
    const fs::path file = data.path() / "GlobleData" / "GlobleData.es3";
    auto doc = nlohmann::json::parse(ReadAll(file), nullptr, false);
    ASSERT_TRUE(doc.is_object());
    doc["Orvik_LuckyWheelData"] = {{"t", "record"},
                                   {"v", {{"Ticket", 1}, {"AdTicks", 0}, {"AdTimes", 0}, {"GoldTimes", 4}, {"TotalTimes", 4}}}};
    // The road's clothes bundle holds the pet's dress: here it is not owned yet.
    for (auto& entry : doc["Orvik_UnLockDressData"]["v"]) {
        auto& ids = entry[1];
        ids.erase(std::remove(ids.begin(), ids.end(), nlohmann::json(71000604)), ids.end());
    }
    ASSERT_TRUE(engine::AtomicFile::Write(file, doc.dump()));

    const std::string spin =
        "wait 0.5\ntap CanvasRoot/Canvas/StartPanel/bg\nwait 3\ntap CanvasRoot/Canvas/Main/middle/WheelBtn\nwait 1\n"
        "tap CanvasRoot/CanvasWindows/LuckyWheelPanel/bg/NormalBtn\nwait 5.5\nscreenshot pet-card.png\nwait 60\n";
    PlayAndKill(data.path(), work.path(), spin, "pet-card.png");
    auto owned = [&] {
        auto saved = nlohmann::json::parse(ReadAll(file), nullptr, false);
        int pets = 0, dress = 0;
        for (const auto& pet : saved["Orvik_PetList"]["v"])
            if (pet.is_object() && pet.value("PetId", 0) == 2) ++pets;
        for (const auto& entry : saved["Orvik_UnLockDressData"]["v"])
            for (const auto& id : entry[1])
                if (id == 71000604) ++dress;
        return std::pair{pets, dress};
    };
    EXPECT_EQ(owned(), (std::pair{1, 1}));
    StartAgain(data.path(), work.path());
    ExpectFilesSound(data.path(), "the pet won, then started again");
    EXPECT_EQ(owned(), (std::pair{1, 1}));
}

}  // namespace
