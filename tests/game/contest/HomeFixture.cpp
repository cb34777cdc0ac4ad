/*
 * Boots the game for the home screen tests, brings it from the title to a settled home screen and
 * reads nodes by path. The path helpers use the running game, so a boot has to come first.
 */
#include "tests/game/contest/HomeFixture.h"

#include <algorithm>

#include "framework/panels/ToastTip.h"
#include "framework/ui/GardenTools.h"
#include "game/meta/GuideManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"

namespace home_test {

testing_support::GameHarness& HomeFixture::Boot(testing_support::HarnessOptions options) {
    auto& h = GameFixture::Boot(std::move(options));
    if (!keepTutorial) GuideManager::GetInstance().CurrentGuide.reset();
    return h;
}

void HomeFixture::Restart() {
    GameFixture::Restart();
    // Dropped again here, so that a restarted game is as free of the tutorial step as a freshly
    // booted one.
    if (!keepTutorial) GuideManager::GetInstance().CurrentGuide.reset();
}

testing_support::GameHarness& HomeFixture::GoHome(testing_support::HarnessOptions options) {
    auto& h = Boot(std::move(options));
    h.advance(0.5);
    h.tap(kStartBg);
    // A failed wait is recorded but does not stop the test, and the harness is returned either
    // way.
    EXPECT_TRUE(WaitShown(std::string(kMain) + "/ClickBan/bodyBtn")) << "the home screen finished its entry";
    return h;
}

bool HomeFixture::WaitShown(const std::string& path, double seconds) {
    // The node is looked up before time moves, so one already shown costs no game time.
    for (double t = 0; t < seconds; t += 0.1) {
        if (engine::Node* n = game->find(path); n && n->activeInHierarchy()) return true;
        game->advance(0.1);
    }
    return false;
}

std::string HomeFixture::TextAt(const std::string& path) {
    engine::Node* n = game->find(path);
    auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

bool HomeFixture::Toasted(const std::string& text) {
    const GardenTools& tools = GardenTools::Instance();
    for (const auto& tip : tools.toastTipList)
        if (tip->isShow && tip->text && tip->text->text() == text) return true;
    const auto& waiting = tools.toastTipStringList;
    return std::find(waiting.begin(), waiting.end(), text) != waiting.end();
}

}  // namespace home_test
