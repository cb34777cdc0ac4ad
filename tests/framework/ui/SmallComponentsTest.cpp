/*
 * Exercises small UI components one at a time: frame animation, gradient, underline, slanted
 * image, language text and event forwarding. The fixture tests add the component to a node under
 * the canvas, call it directly or step the runtime, and compare the resulting sprite, mesh, text
 * or list of calls. The gradient is fed hand-built vertices, so nothing has to be drawn for it.
 * The underline count is a plain static function and is checked without a fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/GradientEffect.h"
#include "framework/ui/ImageEffect.h"
#include "framework/ui/LanguageText.h"
#include "framework/ui/ShapeImage.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UnderLineText.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/framework/panels/PanelFixture.h"

namespace {

class ComponentsTest : public panels_test::PanelFixture {
protected:
    engine::Node* Make(const char* name) { return engine::Node::Create(name, Find("CanvasRoot/Canvas")); }
};

// Each frame is a sprite object of its own, so comparing sprites tells which frame is shown,
// although they look the same.
std::vector<engine::SpritePtr> Frames(int n) {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::MakeSprite(engine::MakeSolidTexture(2, 2, engine::Color::White()), "f" + std::to_string(i)));
    return out;
}

TEST_F(ComponentsTest, ImageEffectFrameAtATime) {
    engine::Node* n = Make("anim");
    auto* image = n->AddComponent<engine::Image>();
    auto* effect = n->AddComponent<ImageEffect>();
    effect->sprite_frames = Frames(5);
    Step();
    effect->play_loop();
    // 73 steps of 0.01 s make 0.73 s. Five frames of 0.1 s last 0.5 s, so the loop has wrapped
    // once and stands at 0.23 s, in frame 2.
    for (int i = 0; i < 73; ++i) engine::Runtime::Current().Step(0.01f);
    EXPECT_EQ(effect->frame(), 2);
    EXPECT_NEAR(effect->played_time, 0.23f, 1e-4f);
    EXPECT_EQ(image->sprite(), effect->sprite_frames[2]);

    // Playing once begins again at zero and not at the 0.23 s reached by the loop: after 0.49 s it
    // is still running, in frame 4.
    effect->play_once();
    for (int i = 0; i < 49; ++i) engine::Runtime::Current().Step(0.01f);
    EXPECT_EQ(effect->frame(), 4);
    // Takes the time to 0.51 s, clearly past the end at 0.5 s, so rounding in the summed steps
    // cannot decide the result.
    engine::Runtime::Current().Step(0.02f);
    EXPECT_FALSE(effect->is_playing);
    EXPECT_EQ(effect->played_time, 0.f);
    EXPECT_EQ(image->sprite(), effect->sprite_frames[4]) << "the last frame stays";
}

TEST_F(ComponentsTest, ImageEffectRefusesOneFrameAndNoDuration) {
    engine::Node* n = Make("anim");
    n->AddComponent<engine::Image>();
    auto* effect = n->AddComponent<ImageEffect>();
    // A single frame leaves nothing to animate, so play_once refuses and is_playing stays false.
    effect->sprite_frames = Frames(1);
    Step();
    effect->play_once();
    EXPECT_FALSE(effect->is_playing);
    effect->sprite_frames = Frames(3);
    effect->duration = 0;
    effect->play_loop();
    EXPECT_FALSE(effect->is_playing);
    effect->duration = 0.1f;
    effect->play_loop();
    // A check when playing starts is not enough for this case; the next frame has to notice the
    // zero and stop.
    effect->duration = 0;  // changed while playing
    Step();
    EXPECT_FALSE(effect->is_playing);
}

struct GradientCase {
    const char* name;
    GradientEffect::Type type;
    GradientEffect::Blend blend;
    engine::Color own;
    engine::Color low, high;  // expected at the minimum and maximum of the axis
};

class GradientColours : public ComponentsTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(GradientColours, EndsOfTheAxis) {
    const GradientCase& c = GetParam();
    engine::Node* n = Make("g");
    auto* effect = n->AddComponent<GradientEffect>();
    effect->SetGradientType(c.type);
    effect->SetBlendMode(c.blend);
    engine::Mesh mesh;
    // bottom-left, top-left, top-right, bottom-right
    for (engine::Vec2 p : {engine::Vec2{-50, -20}, engine::Vec2{-50, 20}, engine::Vec2{50, 20}, engine::Vec2{50, -20}})
        mesh.vertices.push_back({p, {0, 0}, c.own});
    effect->ModifyMesh(mesh);
    // Bottom-left is the low end and top-right the high end on both axes. The other high corner
    // depends on the direction: top-left (1) for vertical, bottom-right (3) for horizontal.
    const bool vertical = c.type == GradientEffect::Type::Vertical;
    EXPECT_EQ(mesh.vertices[0].color, c.low);
    EXPECT_EQ(mesh.vertices[vertical ? 1 : 3].color, c.high);
    EXPECT_EQ(mesh.vertices[2].color, c.high);
}

// 128 / 255 is about 0.502, which is neither end of the ramp. Override replaces it with pure black
// and white, while Add gives 0.502 + 0 at the low end and 0.502 + 1, clamped to 1, at the high
// end.
const engine::Color kGrey = engine::Color::FromBytes(128, 128, 128);
// The ramp runs from black to white, so multiplying it with a white vertex gives the ramp itself.
INSTANTIATE_TEST_SUITE_P(
    Blends, GradientColours,
    ::testing::Values(
        GradientCase{"VerticalMultiplyWhite", GradientEffect::Type::Vertical, GradientEffect::Blend::Multiply,
                     engine::Color::White(), engine::Color::Black(), engine::Color::White()},
        GradientCase{"HorizontalOverride", GradientEffect::Type::Horizontal, GradientEffect::Blend::Override, kGrey,
                     engine::Color::Black(), engine::Color::White()},
        GradientCase{"HorizontalAddClamps", GradientEffect::Type::Horizontal, GradientEffect::Blend::Add, kGrey,
                     engine::Color{kGrey.r, kGrey.g, kGrey.b, 1}, engine::Color::White()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentsTest, GradientOnAFlatMeshUsesTheStartOfTheRamp) {
    auto* effect = Make("g")->AddComponent<GradientEffect>();
    engine::Mesh mesh;
    // The three vertices share one point, so the axis has no length and a position along it would
    // be 0 / 0. The start of the ramp, black, is expected instead.
    for (int i = 0; i < 3; ++i) mesh.vertices.push_back({{10, 5}, {0, 0}, engine::Color::White()});
    effect->ModifyMesh(mesh);
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.color, engine::Color::Black());
}

TEST_F(ComponentsTest, UnderlineRepeatsToTheTextWidth) {
    engine::Node* n = Make("link");
    n->SetSizeDelta({400, 60});
    auto* text = n->AddComponent<engine::Text>();
    // The text is itself three underscores, so a line as wide as the text has three characters
    // whatever their width in the font.
    text->SetText("___");
    auto* underline = n->AddComponent<UnderLineText>();
    underline->SetLinkText(text);
    bool clicked = false;
    // Keeps the component from making a link by itself during the Step, so the line found below
    // comes from CreateLink.
    underline->autoLink = false;
    Step();
    underline->CreateLink(text, [&] { clicked = true; });
    engine::Node* line = Find("CanvasRoot/Canvas/link/Underline");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<engine::Text>()->text(), "___");
    // The line carries an UnderLineText too. With autoLink on, it would underline itself, and its
    // own line would do the same in turn.
    EXPECT_FALSE(line->GetComponent<UnderLineText>()->autoLink);
    Step();
    EXPECT_EQ(line->childCount(), 0u) << "the copy draws no line of its own";
    // The test adds no Button to the node, so the one pressed here was put there by the link
    // set-up.
    n->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(clicked);
}

TEST(UnderLineCount, RoundsAndGuards) {
    // The count is the first number over the second, rounded to the nearest whole: 60 / 20 = 3,
    // and further down 25 / 20 = 1.25 gives 1.
    EXPECT_EQ(UnderLineText::CharacterCount(60, 20), 3);
    EXPECT_EQ(UnderLineText::CharacterCount(50, 20), 2);  // 2.5: ties to even
    EXPECT_EQ(UnderLineText::CharacterCount(70, 20), 4);  // 3.5
    EXPECT_EQ(UnderLineText::CharacterCount(25, 20), 1);
    // Nothing can be divided by a width of zero, so the count falls back to 1.
    EXPECT_EQ(UnderLineText::CharacterCount(60, 0), 1);
}

TEST_F(ComponentsTest, ShapeImageSlantsItsTopEdge) {
    // Calls PopulateMesh from a derived class, so the test can look at the vertices without a
    // draw.
    struct Probe : ShapeImage {
        engine::Mesh Build() {
            engine::Mesh m;
            PopulateMesh(m);
            return m;
        }
    };
    engine::Node* n = Make("slant");
    n->SetSizeDelta({100, 40});
    auto* image = n->AddComponent<Probe>();
    image->offset = 12;
    const engine::Mesh mesh = image->Build();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The distance from a bottom corner to the top corner above it does not depend on the pivot.
    // Both top corners shift by the same 12, so the top edge keeps the length of the bottom one.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x - mesh.vertices[0].position.x, 12);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[3].position.x, 12);
}

TEST_F(ComponentsTest, LanguageTextMinusOneKeepsTheTemplateText) {
    auto* text = Make("label")->AddComponent<LanguageText>();
    text->SetText("from template");
    // langId has not been set here, so its default has to mean that the text is left as it stands.
    text->Refresh();
    EXPECT_EQ(text->text(), "from template");
    // No language entry goes with this id, so a fixed marker replaces the old text instead of
    // leaving it on screen.
    text->langId = 999999;
    text->OnLanguageChange();
    EXPECT_EQ(text->text(), "NO___Id");
}

TEST_F(ComponentsTest, EventListenerCallsWhatIsSetInOrder) {
    engine::Node* n = Make("cell");
    auto* toggle = n->AddComponent<engine::Toggle>();
    UIEventListener* listener = UIEventListener::Get(n);
    EXPECT_EQ(UIEventListener::Get(n), listener);
    std::vector<std::string> calls;
    // Puts "wrong" in the list instead of asserting, so a bad argument shows up at its place in
    // the order. The label is copied into the returned lambda, because the parameter is gone once
    // the outer one returns.
    auto node = [&](const char* label) { return [&calls, label, n](engine::Node* got) { calls.push_back(got == n ? label : "wrong"); }; };
    listener->onDown = node("onDown");
    listener->onPointerDown = [&](engine::PointerEventData&) { calls.push_back("onPointerDown"); };
    listener->onSelect = node("onSelect");
    listener->onToggleChange = [&](engine::Toggle* t) { calls.push_back(t == toggle ? "onToggleChange" : "wrong"); };
    listener->onDrag = node("onDrag");
    listener->onDraging = [&](engine::PointerEventData&) { calls.push_back("onDraging"); };
    listener->onClick = node("onClick");

    // One incoming event can feed two callbacks: a press gives onDown and then onPointerDown, and
    // selecting or clicking ends with onToggleChange, which gets the Toggle of the node.
    engine::PointerEventData e;
    listener->OnPointerDown(e);
    listener->OnSelect(e);
    listener->OnDrag(e);
    listener->OnPointerClick(e);
    listener->OnPointerUp(e);  // nothing set
    listener->OnUpdateSelected(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"onDown", "onPointerDown", "onSelect", "onToggleChange", "onDrag", "onDraging",
                                               "onClick", "onToggleChange"}));
}

}  // namespace
