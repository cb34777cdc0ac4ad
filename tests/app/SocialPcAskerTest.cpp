/*
 * Starts a whole game, gives the social manager a login interface that asks through an on-screen
 * prompt, and plays the player who taps a button there. Login leads to the asker, the asker to a
 * prompt node under the canvas, and the tap back to the login callback. A second, smaller test
 * calls the asker directly in a harness that was not booted, where the refusal has to come without
 * any tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SocialPcAsker.h"
#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr const char* kPrompt = "CanvasRoot/CanvasAD/SocialPcPrompt";

class SocialPcAskerTest : public ::testing::Test {
protected:
    SocialPcAskerTest() {
        // The tools instance is static and outlives a test, so it is dropped on both sides of the
        // game's life.
        GardenTools::SetInstance(nullptr);
        game = std::make_unique<testing_support::GameHarness>();
        game->advance(0.5);
        // This replaces whatever interface was there after the first half second of play.
        social().mInterface = std::make_unique<Kp::SocialPc>(app::SocialPcAsker());
    }
    ~SocialPcAskerTest() override {
        game.reset();
        GardenTools::SetInstance(nullptr);
    }
    static Kp::SocialManager& social() { return *Kp::SocialManager::Instance(); }
    std::string TextAt(const std::string& path) const {
        engine::Node* n = game->find(path);
        // A lost node gives a readable mismatch instead of a null access.
        return n ? n->GetComponent<engine::Text>()->text() : "<missing>";
    }
    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(SocialPcAskerTest, TheWindowPromptShowsTheRequestAndItsButtonAnswersOnce) {
    struct Case {
        const char* button;
        bool expected;
    };
    for (const Case c : {Case{"BuyBtn", true}, Case{"CancelBtn", false}}) {
        std::vector<bool> heard;
        social().Login(Kp::LoginType::TYPE_WX, [&](bool ok) { heard.push_back(ok); });
        game->advance(0.2);
        EXPECT_TRUE(heard.empty()) << "waits for the player";
        EXPECT_EQ(TextAt(std::string(kPrompt) + "/bg/Text"), Kp::SocialPc::kLoginTitle);
        EXPECT_EQ(TextAt(std::string(kPrompt) + "/bg/BuyBtn/Text"), "Yes");
        EXPECT_EQ(TextAt(std::string(kPrompt) + "/bg/CancelBtn/Text"), "No");
        game->tap(std::string(kPrompt) + "/bg/" + c.button);
        game->advance(0.2);
        // Comparing the whole list checks the count as well as the value: a second callback would
        // give two entries and fail.
        EXPECT_EQ(heard, std::vector<bool>{c.expected}) << c.button;
        EXPECT_EQ(game->find(kPrompt), nullptr) << "the prompt goes with its answer";
    }
}

TEST(SocialPcAskerNoWindow, WithoutTheTopLayerTheAnswerIsNo) {
    testing_support::HarnessOptions options;
    options.boot = false;
    testing_support::GameHarness bare(options);
    std::optional<bool> heard;
    app::SocialPcAsker()(Kp::SocialPc::kLoginTitle, [&](bool yes) { heard = yes; });
    // No frame is advanced before this check, so the callback must have run inside the call
    // itself; an unanswered request would leave the optional empty and fail too.
    EXPECT_EQ(heard, false);
    EXPECT_TRUE(bare.logs().Contains(engine::LogLevel::Warning, "answered no"));
}

}  // namespace
