// Broken content met by the running game: a table line cut short or of the
// wrong type, a template or an animation that does not parse, a picture that
// is missing or not a picture. Each gives one log line naming the file (and
// the line, for tables); the game goes on and nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Node.h"
#include "tests/game/dress/GameFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(QUEN_SOURCE_DIR) / "content" / "Resources";

std::string Shipped(const std::string& file) { return engine::AtomicFile::Read(kContent / file).value_or(""); }

// `text` with its first `from` replaced by `to`; fails the test when absent.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Line `n` (1-based) of `text` replaced by `line`.
std::string WithLine(const std::string& text, int n, const std::string& line) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

std::string LineOf(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

class BadContentTest : public dress_test::GameFixture {};

TEST_F(BadContentTest, EachFaultIsLoggedOnceByFileAndTheGameGoesOn) {
    const std::string theme = Shipped("Table/theme.txt");
    const std::string start = Shipped("Prefabs/StartPanel.json");
    struct Case {
        const char* what;
        std::string file;  // under the content's Resources
        std::string bytes;
        std::string logged;  // the one line's telling part
        bool reachesHome;
    };
    const Case cases[] = {
        {"a table line cut short", "Table/theme.txt", WithLine(theme, 3, LineOf(theme, 3).substr(0, 40)),
         "table Table/theme line 3: ", true},
        {"a table field of the wrong type", "Table/theme.txt",
         WithLine(theme, 2, Replaced(LineOf(theme, 2), "\"themeID\":1", "\"themeID\":\"one\"")), "table Table/theme line 2: ",
         true},
        {"a template that does not parse", "Prefabs/StartPanel.json", start.substr(0, start.size() / 2),
         "template Prefabs/StartPanel is not valid JSON", false},
        {"an animation that does not parse", "Prefabs/StartPanel.json",
         Replaced(start, "\"keys\": [[0, 1], [0.6, 0.35], [1.2, 1]]", "\"keys\": \"blink\""),
         "template Prefabs/StartPanel: bad property of Animator", true},
        {"a missing picture", "Prefabs/StartPanel.json", Replaced(start, "UI/button_mint", "UI/no_such_picture"),
         "UI/no_such_picture", true},
        {"a picture that is not one", "UI/button_mint.png", "not a picture", "UI/button_mint", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();  // the last case's run ends before its state is dropped
        dress_test::ResetGameState();
        testing_support::TempDir overlay;
        ASSERT_TRUE(engine::AtomicFile::Write(overlay.path() / c.file, c.bytes));
        auto& h = Boot({.overlayRoots = {overlay.path()}});
        h.advance(3);
        int lines = 0;
        for (const auto& e : h.logs().entries())
            lines += e.level >= engine::LogLevel::Warning && e.message.find(c.logged) != std::string::npos;
        EXPECT_EQ(lines, 1) << "one line with \"" << c.logged << "\"";
        if (c.reachesHome) {
            h.tap("CanvasRoot/Canvas/StartPanel/bg");
            h.advance(3);
            EXPECT_NE(h.find("CanvasRoot/Canvas/Main"), nullptr) << "the player still gets home";
        } else {
            h.advance(1);  // frames go on without the screen
        }
    }
}

}  // namespace
