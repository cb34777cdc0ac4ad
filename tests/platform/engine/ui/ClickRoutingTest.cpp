/*
 * Checks which button a tap reaches when widgets overlap, and how the event system orders hits and
 * runs click handlers. The table-driven part builds the same two concentric buttons for each row,
 * attaches a listener to both, lets the row's function change the scene, steps a frame and taps;
 * the listeners write their names into one list, which is compared with the row's expectation. The
 * remaining tests query the event system directly, or tap a single button whose first handler
 * throws.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/events/EventSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "tests/platform/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// The tutorial mask's kind of filter: touches pass through the blocker only
// inside the target's rect.
class PassInsideTarget : public engine::Component, public engine::RaycastFilter {
public:
    // Must be set before a pointer event reaches the filter, because the corners are read straight
    // from it.
    engine::Node* target = nullptr;
    bool IsRaycastLocationValid(Vec2 p) override {
        auto c = target->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, so this fits an unrotated
        // target, with its edges counted as inside. True lets the blocker take the hit; false
        // passes the touch on to what lies below. With a 300×300 target, a point 200 right of its
        // centre is past the 150 half width, so the blocker keeps it.
        return !(p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y);
    }
};

// The Image is what a raycast hits; the Button beside it receives the click. That is why switching
// off the Image's raycastTarget is enough to take the button out of the routing.
nlohmann::json ButtonNode(const std::string& name, Vec2 pos, Vec2 size) {
    return {{"name", name},
            {"rect", {{"pos", {pos.x, pos.y}}, {"size", {size.x, size.y}}}},
            {"components", {{{"type", "Image"}, {"color", "#FF0000"}}, {{"type", "Button"}}}}};
}

struct ClickCase {
    const char* name;
    // Runs after the listeners are attached and before the frame that precedes the tap, so it may
    // move, hide or cover the buttons without losing their recording.
    std::function<void(engine::Node* scene)> arrange;
    Vec2 tap;  // from the screen centre
    std::string expectClicked;  // "" when no button may get the click
};

// The mask is centred like the buttons and reaches 50 units to each side, while "over" keeps its
// own half width of 150. A tap at 20 is inside both; one at 120 is inside "over" alone.
void MaskOver(engine::Node* scene) {
    engine::Node* mask = engine::Node::Create("mask", scene);
    mask->SetSizeDelta({100, 100});
    mask->AddComponentByName("RectMask2D");
    scene->Find("over")->SetParent(mask);
}

// Stretched anchors with a zero size delta give the blocker exactly its parent's rect. It is
// created after both buttons, so it lies on top of them, and it has no Button, so a touch it keeps
// clicks nothing.
void BlockAllButOver(engine::Node* scene) {
    engine::Node* blocker = engine::Node::Create("blocker", scene);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    // Gives the raycast something to hit; without a graphic the filter would have nothing to
    // decide about.
    blocker->AddComponent<engine::Image>();
    blocker->AddComponent<PassInsideTarget>()->target = scene->Find("over");
}

class ClickRouting : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRouting, GoesToTheExpectedButton) {
    // "under" fills the middle; "over" sits on top of it, drawn later.
    engine::Node* scene = Build({{"name", "Scene"},
                                 {"rect", {{"stretch", true}}},
                                 {"children", {ButtonNode("under", {0, 0}, {600, 600}), ButtonNode("over", {0, 0}, {300, 300})}}});
    std::vector<std::string> clicks;
    // The name is a pointer to a string literal, so capturing it by value stays valid after the
    // loop ends.
    for (const char* n : {"under", "over"})
        scene->Find(n)->GetComponent<engine::Button>()->onClick.AddListener([&clicks, n] { clicks.push_back(n); });
    GetParam().arrange(scene);
    // Lets the rearranged scene go through a frame before the pointer arrives.
    Step();
    // (540, 960) is the middle of the 1080×1920 canvas. An offset of 200 to the right leaves
    // "over" (half width 150) but is still within "under" (half width 300).
    Tap(Vec2{540, 960} + GetParam().tap);
    // Comparing the whole list also catches a click delivered twice, or to both buttons.
    if (GetParam().expectClicked.empty()) EXPECT_TRUE(clicks.empty());
    else EXPECT_EQ(clicks, std::vector<std::string>{GetParam().expectClicked});
}

// The row names become part of the test names, so they must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickRouting,
    ::testing::Values(
        ClickCase{"TopmostWins", [](engine::Node*) {}, {0, 0}, "over"},
        ClickCase{"OutsideTheTopOneReachesTheOneBelow", [](engine::Node*) {}, {200, 0}, "under"},
        ClickCase{"GroupNotBlockingLetsTheClickThrough",
                  [](engine::Node* s) { s->Find("over")->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, {0, 0},
                  "under"},
        ClickCase{"InactiveNodeGetsNothing", [](engine::Node* s) { s->Find("over")->SetActive(false); }, {0, 0}, "under"},
        ClickCase{"NotInteractableGroupSwallowsTheClick",
                  [](engine::Node* s) { s->Find("over")->AddComponent<engine::CanvasGroup>()->interactable = false; }, {0, 0},
                  ""},
        // Hidden by a zero scale (as the offline sign and toasts are): no rect
        // on screen, so it takes no touch.
        ClickCase{"ZeroScaleNodeGetsNothing",
                  [](engine::Node* s) {
                      engine::Node* hidden = engine::Node::Create("hidden", s);
                      // Big enough to cover the whole screen, and last in the tree, so the zero
                      // scale is the one thing that keeps it from taking the tap.
                      hidden->SetSizeDelta({4000, 4000});
                      hidden->AddComponent<engine::Image>();
                      hidden->SetLocalScale({0, 0, 0});
                  },
                  {0, 0}, "over"},
        ClickCase{"RaycastTargetOffIsNoHit",
                  [](engine::Node* s) { s->Find("over")->GetComponent<engine::Image>()->raycastTarget = false; }, {0, 0},
                  "under"},
        // "over" moved under a 100×100 mask: a tap inside "over" but outside
        // the mask falls through.
        ClickCase{"OutsideARectMaskTheMaskedChildIsNotHit", MaskOver, {120, 0}, "under"},
        ClickCase{"InsideARectMaskTheMaskedChildIsHit", MaskOver, {20, 0}, "over"},
        // A full-screen blocker whose filter passes touches only inside "over".
        ClickCase{"FilterBlocksOutsideItsTarget", BlockAllButOver, {200, 0}, ""},
        ClickCase{"FilterPassesInsideItsTarget", BlockAllButOver, {0, 0}, "over"}),
    [](const auto& info) { return std::string(info.param.name); });

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, RaycastAllListsHitsNearestFirstAndExecuteClickReachesTheHandlers) {
    engine::Node* scene = Build({{"name", "Scene"},
                                 {"rect", {{"stretch", true}}},
                                 {"children", {ButtonNode("under", {0, 0}, {600, 600}), ButtonNode("over", {0, 0}, {300, 300})}}});
    Step();
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    auto hits = es->RaycastAll({540, 960});
    // The scene node and the canvas root carry no graphic, so they add no hits of their own.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), scene->Find("over"));
    EXPECT_EQ(hits[1].gameObject.get(), scene->Find("under"));

    int clicks = 0;
    scene->Find("under")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // The two listeners add different amounts, so 11 can only come from each of them running once.
    scene->Find("under")->GetComponent<engine::Button>()->onClick.AddListener([&] { clicks += 10; });
    // No position is passed: "under" gets its click although "over" covers its centre.
    EXPECT_TRUE(es->ExecuteClick(scene->Find("under")));
    EXPECT_EQ(clicks, 11);
}

TEST_F(EventSystemTest, AThrowingClickHandlerIsLoggedAndTheNextStillRuns) {
    engine::Node* b = Build(ButtonNode("b", {0, 0}, {200, 200}));
    Step();
    bool second = false;
    engine::LogCapture logs;
    auto* button = b->GetComponent<engine::Button>();
    // The throwing handler is added first, so the flag set by the second shows that the exception
    // did not end the round.
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button->onClick.AddListener([&] { second = true; });
    Tap({540, 960});
    EXPECT_TRUE(second);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace ui_test
