/*
 * Sets up the small scene that the guide tests play in and feeds it input. BootWithTarget starts
 * the game and hangs two buttons under the start panel, RunSteps swaps the manager's table for
 * rows built with Row, and TapAt with Centre presses a node. The two node pointers stay null until
 * BootWithTarget has run, so it goes first.
 */
#include "tests/game/meta/GuideFixture.h"

#include "game/meta/GuideManager.h"
#include "game/meta/guide/GuideID.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace guide_test {
namespace {

engine::Node* MakeButton(const std::string& name, engine::Node* parent, engine::Vec2 pos, int& clicks) {
    engine::Node* node = engine::Node::Create(name, parent);
    node->SetSizeDelta({200, 100});
    node->SetAnchoredPosition(pos);
    node->AddComponent<engine::Image>();
    // The listener holds a reference to the fixture's counter, so counts carry on through a second
    // boot until a test zeroes them.
    node->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    return node;
}

}  // namespace

testing_support::GameHarness& GuideFixture::BootWithTarget(int markerId) {
    auto& h = Boot();
    h.advance(0.5);
    engine::Node* view = h.find(std::string("CanvasRoot/Canvas/") + kHost);
    EXPECT_NE(view, nullptr);
    target = MakeButton("GuideTarget", view, {150, 300}, targetClicks);
    target->AddComponent<GuideID>()->ID = markerId;
    for (const char* child : {"hand", "effect"}) engine::Node::Create(child, target)->SetActive(false);
    other = MakeButton("Other", view, {-200, -400}, otherClicks);
    h.step();
    return h;
}

void GuideFixture::RunSteps(const std::vector<GuideInfo>& rows) {
    auto& manager = GuideManager::GetInstance();
    // Dropping the running step first keeps it from outliving the table it came from. The saved
    // index is not touched.
    manager.CurrentGuide.reset();
    manager.GuideOrder.clear();
    manager.GuideTable.clear();
    for (const auto& row : rows) {
        manager.GuideOrder.push_back(row.ID);
        manager.GuideTable[row.ID] = row;
    }
    manager.StartGuide();
}

GuideInfo GuideFixture::Row(int id, int type, std::string panel) {
    GuideInfo row;
    row.ID = id;
    row.Type = type;
    row.Order = id;
    row.Panel = std::move(panel);
    row.ExceptionLan = 47001;
    row.ABTest = 1;
    return row;
}

void GuideFixture::TapAt(engine::Vec2 screen) {
    auto& input = game->runtime().input();
    // Press and release go in separate frames, so the button sees a full click.
    input.Queue({engine::PointerEvent::Kind::Down, screen, 0});
    game->step();
    input.Queue({engine::PointerEvent::Kind::Up, screen, 0});
    game->step();
}

engine::Vec2 GuideFixture::Centre(const engine::Node* node) const {
    auto c = node->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre whatever the pivot.
    return (c[0] + c[2]) * 0.5f;
}

engine::Node* GuideFixture::GuidePanel() const { return game->find("CanvasRoot/CanvasTips/GuidePanel"); }

}  // namespace guide_test
