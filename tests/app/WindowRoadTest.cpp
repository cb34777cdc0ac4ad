// The player's road in the real window: the demo script played by the window
// loop on a virtual X display (Xvfb), its taps and typing sent through the
// window's own event queue, drawn by the window's renderer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Texture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Pictures.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;

const fs::path kGame = fs::path(QUEN_BINARY_DIR) / "app" / "quenbrook";
const fs::path kXvfb = "/usr/bin/Xvfb";

// Works out from the script which pictures should appear, runs the display and then the game as
// child processes, and compares the paths the game prints with that list.
TEST(WindowRoadTest, TheDemoPlaysToItsEndInTheWindowAndEveryScreenshotIsDrawn) {
    ASSERT_TRUE(fs::exists(kXvfb)) << "no Xvfb: the Debian package xvfb (in packages.txt) runs the window without a display";
    testing_support::TempDir data, work;
    std::string error;
    const fs::path demo = fs::path(QUEN_CONTENT_DIR) / "demo.txt";
    auto script = app::ReadScriptFile(demo, error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> expected;
    for (const auto& c : *script) {
        // Commands after the first Quit are not played, so a screenshot behind it must not be
        // expected.
        if (c.kind == app::ScriptCommand::Kind::Quit) break;
        if (c.kind == app::ScriptCommand::Kind::Screenshot) expected.push_back((data.path() / "screenshots" / c.argument).string());
    }

    // The display picks a free number and tells it on its output.
    ChildProcess display(kXvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, work.path() / "xvfb.txt");
    // The game needs this number for DISPLAY, so it is read before the game starts. No line or an
    // empty one stops the test with the text of xvfb.txt as the message.
    auto number = display.ReadLine();
    ASSERT_TRUE(number && !number->empty()) << engine::AtomicFile::Read(work.path() / "xvfb.txt").value_or("");

    std::vector<std::string> shots;
    int status = 0;
    {
        ChildProcess game(kGame, {"--data", data.path().string(), "--script", demo.string()}, work.path() / "stderr.txt",
                          {{"DISPLAY", ":" + *number}, {"SDL_VIDEODRIVER", "x11"}, {"WAYLAND_DISPLAY", ""},
                           {"XDG_PICTURES_DIR", (work.path() / "photos").string()}});
        // The prefix has 11 characters, so "screenshot /tmp/a.png" leaves "/tmp/a.png"; other
        // lines are passed over. The loop runs until the output ends, which makes the list
        // complete before the status is taken.
        while (auto line = game.ReadLine())
            if (line->starts_with("screenshot ")) shots.push_back(line->substr(11));
        status = game.Wait();
    }
    // The display must outlive the game, whose window is open on it until the exit.
    display.Kill(SIGTERM);
    const std::string log = engine::AtomicFile::Read(work.path() / "stderr.txt").value_or("");
    // WEXITSTATUS has a meaning just for a normal exit, so WIFEXITED comes first. The message is
    // the last 4000 characters of the log: one of 10000 is cut at 6000, and a shorter one starts
    // at 0, because the unsigned subtraction would wrap.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(log.find("try --headless"), std::string::npos) << "the window did not open";
    EXPECT_EQ(log.find("cannot create renderer"), std::string::npos);

    // Order and number count here too, so a skipped, repeated or swapped screenshot fails.
    EXPECT_EQ(shots, expected);
    for (const auto& shot : shots) {
        auto picture = engine::LoadImageFile(shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_GT(testing_support::CoarseColours(*picture), 3u) << shot << " is (nearly) one flat colour";
    }
}

}  // namespace
