// The simulated host's configuration file as the game reads it at start:
// the shipped file turns the full game on; a tester's edits reach the SDK
// facade; a bad file or value falls back to the defaults, said once.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "framework/ui/GardenTools.h"
#include "sdk/facade/HexloSDKControl.h"
#include "tests/support/GameHarness.h"

namespace {

// Holds copies of the facade's values, so a test compares plain data. The defaults here are not
// the game's: an unset interval is expected as 60, not 0.
struct Facade {
    std::string shms;
    int cp = 0;
    std::string email;
};

// The game started on `file`, and what its facade took from the host.
struct Booted {
    std::unique_ptr<testing_support::GameHarness> game;
    Facade facade;

    explicit Booted(const std::filesystem::path& file) {
        // Clears the shared GardenTools instance before the harness is built, so that one set by
        // an earlier test does not carry over into this start.
        GardenTools::SetInstance(nullptr);
        testing_support::HarnessOptions options;
        options.hostConfigFile = file;
        game = std::make_unique<testing_support::GameHarness>(options);
        // The game runs for half a second before the facade is read, so the copies show the state
        // after start-up.
        game->advance(0.5);
        auto& control = HexloSDKControl::Instance();
        facade = {control.Shms, control.CPTime, control.GetFeedbackEmail()};
    }
    ~Booted() {
        // The game is destroyed explicitly because members would otherwise go only after this
        // body, and so after the shared instance had been cleared.
        game.reset();
        GardenTools::SetInstance(nullptr);
    }
};

TEST(HostConfigTest, TheShippedFileTurnsTheFullGameOnWithTheDefaultInterval) {
    Booted run(app::Game::DefaultHostConfigFile());
    const Facade& f = run.facade;
    auto& game = run.game;
    EXPECT_EQ(f.shms, "1");
    EXPECT_EQ(f.cp, 60);
    EXPECT_EQ(f.email, "");
    EXPECT_EQ(game->host().settings().userAgreementUrl, "");
    EXPECT_EQ(game->host().settings().privacyPolicyUrl, "");
    EXPECT_FALSE(game->logs().Contains("SimHost: configuration file")) << "the shipped file reads cleanly";
}

// One configuration file and what the game should make of it. An empty loggedOnce is itself an
// expectation: no log line about the configuration file at all.
struct FileCase {
    const char* name;
    std::optional<std::string> text;  // none: no file at all
    Facade expected;
    std::string agreementUrl;
    std::vector<std::string> loggedOnce;  // each line fragment exactly once
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }


class HostConfigFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(HostConfigFileTest, ValuesReachTheGameAndFaultsAreLoggedOnceAndSkipped) {
    const FileCase& c = GetParam();
    testing_support::TempDir dir;
    const auto file = dir.path() / "config.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts. With no text the file is never created.
    if (c.text) std::ofstream(file) << *c.text;
    Booted run(file);
    const Facade& f = run.facade;
    auto& game = run.game;
    EXPECT_EQ(f.shms, c.expected.shms);
    EXPECT_EQ(f.cp, c.expected.cp);
    EXPECT_EQ(f.email, c.expected.email);
    EXPECT_EQ(game->host().settings().userAgreementUrl, c.agreementUrl);
    for (const auto& fragment : c.loggedOnce) EXPECT_EQ(game->logs().Count(fragment), 1) << fragment;
    if (c.loggedOnce.empty()) {
        EXPECT_FALSE(game->logs().Contains("SimHost: configuration file"));
    }
}

// A rejected value falls back alone: in the last case cp 1.5 gives 60 and a numeric shms gives
// "0", yet the agreement URL from the same file still arrives. A cp of "0" given as text is
// accepted and yields 0, not the default 60. The lambda turns each name into part of the test's
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, HostConfigFileTest,
    ::testing::Values(
        FileCase{"Missing", std::nullopt, {"0", 60, ""}, "", {"config.json is missing or unreadable"}},
        FileCase{"NotJson", "shms=1", {"0", 60, ""}, "", {"config.json is not a JSON object"}},
        FileCase{"Restricted",
                 R"({"shms": "0", "cp": 30, "Email": "help@example.org", "UserAgreementUrl": "https://example.org/terms"})",
                 {"0", 30, "客服联系：help@example.org"},
                 "https://example.org/terms",
                 {}},
        // cp as text keeps the facade's own rules.
        FileCase{"CpAsText", R"({"shms": "1", "cp": "0"})", {"1", 0, ""}, "", {}},
        FileCase{"WrongTypesAndUnknownKeys",
                 R"({"shms": 1, "cp": 1.5, "Email": null, "Colour": "red", "UserAgreementUrl": "https://example.org/t"})",
                 {"0", 60, ""},
                 "https://example.org/t",
                 {"\"shms\" has the wrong type", "\"cp\" has the wrong type", "\"Email\" has the wrong type",
                  "unknown key \"Colour\""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
