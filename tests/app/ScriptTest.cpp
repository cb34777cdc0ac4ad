#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/Script.h"

namespace {

TEST(ScriptTest, ParsesEveryCommand) {
    std::string error;
    auto s = app::ParseScript("# demo\n\ntap CanvasRoot/Canvas/Main/down/dressBtn\nwait 1.5\r\nfocus lost\n"
                              "focus gained\nscreenshot a.png\nquit\n",
                              error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->size(), 6u);
    EXPECT_EQ((*s)[0].argument, "CanvasRoot/Canvas/Main/down/dressBtn");
    EXPECT_DOUBLE_EQ((*s)[1].seconds, 1.5);
    EXPECT_FALSE((*s)[2].focus);
    EXPECT_TRUE((*s)[3].focus);
    EXPECT_EQ((*s)[4].argument, "a.png");
    EXPECT_EQ((*s)[5].kind, app::ScriptCommand::Kind::Quit);
}

TEST(ScriptTest, BadLinesNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command"}, {"wait", "wait needs"},       {"wait -1", "wait needs"},
        {"wait 2s", "wait needs"},     {"focus maybe", "focus takes"}, {"tap", "tap needs"},
        {"screenshot", "screenshot needs"}, {"quit now", "quit takes"},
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
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"}, {"--seconds"}, {"--seconds", "x"}, {"--size", "100"}, {"--size", "10x10"}, {"--seed", "-1"}};
    for (const auto& args : bad) EXPECT_FALSE(app::ParseOptions(args, error)) << args[0];
}

}  // namespace
