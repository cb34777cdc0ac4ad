/*
 * Pins down how text from outside becomes commands and settings: script text, script files and
 * command line arguments. The parsers share one shape, a result that tests false on failure and an
 * `error` string passed in by the caller. Good input is checked value by value. For bad scripts
 * and files the message is checked too, since it must lead the user to the line or file at fault,
 * while bad options only have to be refused.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/Script.h"
#include "platform/engine/AtomicFile.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(ScriptTest, ParsesEveryCommand) {
    std::string error;
    // Nine lines give seven commands, because the comment and the blank line produce none. The
    // input also mixes in a "\r\n" ending, which must not spoil the 1.5, and a trailing space
    // after "Mira Rose", which must go while the inner space stays.
    auto s = app::ParseScript("# demo\n\ntap CanvasRoot/Canvas/Main/down/dressBtn\nwait 1.5\r\nfocus lost\n"
                              "focus gained\nscreenshot a.png\nquit\ntype Mira Rose \n",
                              error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->size(), 7u);
    EXPECT_EQ((*s)[0].argument, "CanvasRoot/Canvas/Main/down/dressBtn");
    EXPECT_DOUBLE_EQ((*s)[1].seconds, 1.5);
    EXPECT_FALSE((*s)[2].focus);
    EXPECT_TRUE((*s)[3].focus);
    EXPECT_EQ((*s)[4].argument, "a.png");
    EXPECT_EQ((*s)[5].kind, app::ScriptCommand::Kind::Quit);
    EXPECT_EQ((*s)[6].kind, app::ScriptCommand::Kind::Type);
    EXPECT_EQ((*s)[6].argument, "Mira Rose");
}

TEST(ScriptTest, BadLinesNameTheLine) {
    // Each pair is a bad line and a fragment its error message must contain.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command"}, {"wait", "wait needs"},       {"wait -1", "wait needs"},
        {"wait 2s", "wait needs"},     {"focus maybe", "focus takes"}, {"tap", "tap needs"},
        {"screenshot", "screenshot needs"}, {"quit now", "quit takes"}, {"type", "type needs"},
        // Not finite, or so long the frame count would overflow.
        {"wait nan", "wait needs"}, {"wait inf", "wait needs"}, {"wait 1e300", "wait needs"}, {"wait 86401", "wait needs"},
    };
    for (auto [line, why] : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseScript(std::string("wait 1\n") + line, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(AppOptionsTest, OptionsAndErrors) {
    std::string error;
    auto o = app::ParseOptions({"--headless", "--seconds", "2", "--seed", "9", "--size", "720x1280", "--data", "d"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2);
    EXPECT_EQ(*o->seed, 9u);
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->dataDir, std::filesystem::path("d"));
    // These cover an unknown option, a missing value, text that is not a number, a size without
    // its second part, a well-formed size that is still refused, a negative seed, and durations
    // that are not finite, are huge or are negative.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"}, {"--seconds"}, {"--seconds", "x"}, {"--size", "100"}, {"--size", "10x10"}, {"--seed", "-1"},
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "1e300"}, {"--seconds", "-0.5"}};
    for (const auto& args : bad) EXPECT_FALSE(app::ParseOptions(args, error)) << args[0];
}

TEST(ScriptTest, AScriptFileMustBeAReadableFile) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::AtomicFile::Write(dir.path() / "demo.txt", "wait 1\nquit\n"));
    std::string error;
    auto script = app::ReadScriptFile(dir.path() / "demo.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->size(), 2u);

    // A folder is tried as well as a missing path because it does exist, so a bare existence check
    // would let it through.
    const std::pair<std::filesystem::path, const char*> bad[] = {
        {dir.path(), "it is a folder"}, {dir.path() / "missing.txt", "no such file"}};
    for (const auto& [file, why] : bad) {
        // Without this, text left by the previous case could satisfy the checks below.
        error.clear();
        EXPECT_FALSE(app::ReadScriptFile(file, error)) << file;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

}  // namespace
