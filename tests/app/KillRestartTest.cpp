// The game killed outright (SIGKILL) at fixed points of a scripted run and at
// seeded points of the player's road, then started again on the same data
// folder: the save files still parse, nothing is set aside as unreadable,
// and everything the run had confirmed is there, purchases included.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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

}  // namespace
