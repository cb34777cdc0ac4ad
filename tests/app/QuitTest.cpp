// However a run ends (the end of --seconds, a script's quit, the window's
// end), it takes the save steps of a focus loss: the play times reach the
// save file, and the exit code is 0. --help and --version answer and stop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/CurrentBundleVersion.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;

const fs::path kGame = fs::path(QUEN_BINARY_DIR) / "app" / "quenbrook";
const fs::path kXvfb = "/usr/bin/Xvfb";

// `status` is the raw wait status, not an exit code, so it has to be read through ExitedWith.
struct Played {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

// Standard output is read to its end before Wait, since a child blocked on a full pipe would never
// exit. Errors go to a file in `work` instead, which is read once the child is gone; if it can't
// be read, `err` is empty.
Played Play(const std::vector<std::string>& args, const fs::path& work, std::map<std::string, std::string> env = {}) {
    Played run;
    ChildProcess game(kGame, args, work / "stderr.txt", env);
    while (auto line = game.ReadLine()) run.out.push_back(*line);
    run.status = game.Wait();
    run.err = engine::AtomicFile::Read(work / "stderr.txt").value_or("");
    return run;
}

// WEXITSTATUS means something only after a normal exit, so a run ended by a signal counts as a
// mismatch for every code.
bool ExitedWith(const Played& run, int code) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code; }

// Parsing runs with exceptions off, so a missing or broken save file yields a value that is not an
// object. That case, an absent key and a "v" that is not an integer all give -1, which fails the
// callers' lower bound of 2.
int SavedInt(const fs::path& data, const char* key) {
    auto doc = nlohmann::json::parse(engine::AtomicFile::Read(data / "GlobleData" / "GlobleData.es3").value_or(""), nullptr, false);
    return doc.is_object() && doc.contains(key) && doc[key]["v"].is_number_integer() ? doc[key]["v"].get<int>() : -1;
}

// One way for a run to end. `name` becomes part of the test's name, `script` is the text written
// to the script file, and a false `window` adds --headless.
struct EndCase {
    const char* name;
    const char* script;  // nullptr: no script
    bool window;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }


class QuitTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuitTest, EveryEndOfARunSavesThePlayTimes) {
    const EndCase& c = GetParam();
    testing_support::TempDir data, work;
    std::vector<std::string> args = {"--data", data.path().string()};
    if (!c.window) args.push_back("--headless");
    if (c.script) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(work.path() / "s.txt") << c.script;
        args.insert(args.end(), {"--script", (work.path() / "s.txt").string()});
    } else {
        // Three seconds against the expected minimum of 2 leaves a second of slack for startup and
        // rounding.
        args.insert(args.end(), {"--seconds", "3"});
    }
    std::map<std::string, std::string> env;
    // Declared outside the branch so that the display server outlives the game run below.
    std::unique_ptr<ChildProcess> display;
    if (c.window) {
        ASSERT_TRUE(fs::exists(kXvfb)) << "no Xvfb";
        // With -displayfd 1, Xvfb picks a free display number itself and writes it to standard
        // output once it is ready. Reading that line therefore both waits for the server and tells
        // the game where to connect: "7" becomes DISPLAY ":7".
        display = std::make_unique<ChildProcess>(kXvfb, std::vector<std::string>{"-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp"},
                                                 work.path() / "xvfb.txt");
        auto number = display->ReadLine();
        ASSERT_TRUE(number && !number->empty());
        env = {{"DISPLAY", ":" + *number}, {"SDL_VIDEODRIVER", "x11"}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}};
    }
    const Played run = Play(args, work.path(), env);
    // The server is stopped only after Play has returned, so the game never loses its display
    // mid-run.
    if (display) display->Kill(SIGTERM);
    ASSERT_TRUE(ExitedWith(run, 0)) << run.err;
    // No focus was lost during the run: only the end saved these.
    EXPECT_GE(SavedInt(data.path(), "Orvik_AllGameTime"), 2);
    EXPECT_GE(SavedInt(data.path(), "Orvik_OnlineTime"), 2);
}

// In ScriptQuit, 60 seconds of script are still left when quit is reached, so it is the quit and
// not the script's last line that ends the run.
INSTANTIATE_TEST_SUITE_P(Ends, QuitTest,
                         ::testing::Values(EndCase{"EndOfSeconds", nullptr, false},
                                           EndCase{"ScriptQuit", "wait 3\nquit\nwait 60\n", false},
                                           EndCase{"EndOfSecondsInTheWindow", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, HelpListsEveryOptionAndVersionNamesTheGameBothExitingAtOnce) {
    testing_support::TempDir work;
    const Played help = Play({"--help"}, work.path());
    ASSERT_TRUE(ExitedWith(help, 0)) << help.err;
    ASSERT_FALSE(help.out.empty());
    EXPECT_TRUE(help.out[0].starts_with("usage: quenbrook"));
    // The two leading spaces and the trailing one make the match exact: a line for "--seeds" would
    // not count for "--seed". Exactly one line per option is accepted, so a doubled entry fails as
    // well as a missing one.
    for (const char* option : {"--headless", "--seconds", "--data", "--seed", "--size", "--script", "--gm", "--help", "--version"}) {
        int lines = 0;
        for (const auto& line : help.out)
            if (line.starts_with(std::string("  ") + option + " ")) ++lines;
        EXPECT_EQ(lines, 1) << option;
    }
    const Played version = Play({"--version"}, work.path());
    ASSERT_TRUE(ExitedWith(version, 0)) << version.err;
    ASSERT_EQ(version.out.size(), 1u);
    EXPECT_TRUE((version.out[0] == std::string("quenbrook ") + CurrentBundleVersion::version)) << version.out[0];
    // A misspelt option has to give exit code 2, which sets it apart from the 0 of --help and
    // --version.
    const Played unknown = Play({"--halp"}, work.path());
    EXPECT_TRUE(ExitedWith(unknown, 2));
}

}  // namespace
