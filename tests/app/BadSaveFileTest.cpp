// A save or settings file the game cannot read, met at start-up: the game
// starts from defaults with one log line, and the bad file is kept aside
// under a name no earlier kept copy holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/meta/CurrencyData.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameHarness;

const char* kGlobal = "GlobleData/GlobleData.es3";
const char* kSettings = "settings.json";

// Starts the game on a data folder that already holds `files` (name, bytes).
std::unique_ptr<GameHarness> StartOn(const std::vector<std::pair<std::string, std::string>>& files) {
    auto game = std::make_unique<GameHarness>(testing_support::HarnessOptions{.boot = false});
    for (const auto& [name, bytes] : files) EXPECT_TRUE(engine::AtomicFile::Write(game->dataDir() / name, bytes));
    game->restart();  // the runtime opens the settings file as it is made
    EXPECT_TRUE(game->game().Boot());
    game->advance(1);
    return game;
}

std::string Bytes(const fs::path& file) { return engine::AtomicFile::Read(file).value_or("<missing>"); }

TEST(BadSaveFileTest, AnUnreadableFileStartsFromDefaultsAndIsKeptAside) {
    const std::string goodGold = R"({"Orvik_GoldNum": {"t": "int", "v": 5000}})";
    struct Case {
        const char* file;
        std::string bytes;
        const char* what;
    };
    const Case cases[] = {
        {kGlobal, "", "empty"},
        {kGlobal, goodGold.substr(0, goodGold.size() / 2), "truncated"},
        {kGlobal, "[5000]", "not an object"},
        {kGlobal, R"({"Orvik_GoldNum": 5000})", "an entry without its type"},
        {kGlobal, "\x89PNG\r\n\x1a\n", "not text"},
        {kSettings, "", "empty"},
        {kSettings, R"({"MusicOn": {"t": "i", "v")", "truncated"},
        {kSettings, R"(["MusicOn"])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.what);
        auto game = StartOn({{c.file, c.bytes}});
        const fs::path kept = game->dataDir() / (std::string(c.file) + ".corrupt");
        EXPECT_EQ(Bytes(kept), c.bytes) << "the bad file is kept as it was";
        EXPECT_EQ(game->logs().Count("unreadable, set aside as " + kept.string()), 1);
        EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), CurrencyData::kFirstStartGold);
        // The game goes on and stores a sound file again.
        game->logs().Clear();
        game->restart();
        game->advance(0.5);
        EXPECT_FALSE(game->logs().Contains("unreadable")) << "the second start reads what the first stored";
    }
}

TEST(BadSaveFileTest, AnEarlierKeptCopyIsNeverOverwritten) {
    const std::string global = kGlobal;
    auto game = StartOn({{global + ".corrupt", "first"}, {global + ".2.corrupt", "second"}, {global, "{third"}});
    EXPECT_EQ(Bytes(game->dataDir() / (global + ".corrupt")), "first");
    EXPECT_EQ(Bytes(game->dataDir() / (global + ".2.corrupt")), "second");
    EXPECT_EQ(Bytes(game->dataDir() / (global + ".3.corrupt")), "{third");
    EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), CurrencyData::kFirstStartGold);
}

// A value of another type than the game reads costs only that value: the
// rest of the file is kept, and the log says it once, however often the
// value is read.
TEST(BadSaveFileTest, AValueOfTheWrongTypeFallsBackAloneWithOneLogLine) {
    auto game = StartOn({{kGlobal, R"({"Orvik_GoldNum": {"t": "string", "v": "lots"},
                                       "Orvik_HeartNum": {"t": "int", "v": 7}})"}});
    game->advance(2);
    EXPECT_EQ(CurrencyData::GetInstance().GoldNum(), CurrencyData::kFirstStartGold);
    EXPECT_EQ(CurrencyData::GetInstance().HeartNum(), 7);
    EXPECT_EQ(game->logs().Count("save key Orvik_GoldNum holds string"), 1);
    EXPECT_FALSE(fs::exists(game->dataDir() / (std::string(kGlobal) + ".corrupt")));
}

}  // namespace
