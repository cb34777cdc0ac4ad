/*
 * Checks at which pixel sizes a label asks for its text pictures while its scale changes. A
 * recording backend replaces the real one, the label is drawn directly into a sink that drops the
 * meshes, and the recorded sizes are compared with the expected sequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Drawable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextBackend.h"
#include "tests/platform/engine/ui/UiFixture.h"

namespace {

// Records the pixel size of every run picture asked for.
struct SizeRecorder : engine::TextBackend {
    // In drawing order with repeats kept, so each draw of the one-run label can be matched to its
    // scale.
    std::vector<int> sizes;
    float MeasureWidth(std::string_view utf8, float size) override { return static_cast<float>(utf8.size()) * size * 0.5f; }
    float LineHeight(float size) override { return size * 1.2f; }
    engine::TexturePtr RenderRun(std::string_view, int px) override {
        sizes.push_back(px);
        return engine::MakeSolidTexture(px, px, engine::Color::White());
    }
};

struct NoSink : engine::DrawSink {
    void AddMesh(engine::Mesh) override {}
};

class TextDrawSizeTest : public ui_test::UiFixture {
protected:
    // The backend is a member, so it is built before this body runs and still alive when the
    // destructor body uninstalls it.
    TextDrawSizeTest() { engine::TextBackend::Install(&backend); }
    ~TextDrawSizeTest() override { engine::TextBackend::Uninstall(&backend); }
    // A fresh label drawn once per scale; the sizes asked for.
    std::vector<int> DrawAt(const std::vector<float>& scales) {
        // A label's earlier draws influence the size it picks next, so each sequence starts with a
        // new one.
        engine::Node* node = Build({{"name", "Label"}, {"rect", {{"size", {400, 100}}}},
                                    {"components", {{{"type", "Text"}, {"text", "Gold"}, {"fontSize", 40}, {"horizontalOverflow", "Overflow"}}}}});
        // Drops anything requested while the label was being built.
        backend.sizes.clear();
        NoSink sink;
        for (float s : scales) {
            node->SetLocalScale({s, s, 1});
            node->GetComponent<engine::Text>()->Draw(sink, 1);
        }
        return backend.sizes;
    }
    SizeRecorder backend;
};

TEST_F(TextDrawSizeTest, AMovingScaleDrawsFromAFewSizesAndAStillOneExactly) {
    struct Case {
        const char* what;
        std::vector<float> scales;
        std::vector<int> sizes;
    };
    // The exact size is 40 times the scale. In the growing case 0.5 gives 20 as the first drawing,
    // 0.8 gives 32 and goes up to 35, 1 gives 40 and goes up to 44, and the repeated 1 is still,
    // so it returns to 40.
    const Case cases[] = {
        {"still", {1, 1}, {40, 40}},
        {"the first drawing is exact", {0.8f}, {32}},
        // Moving: up to the ladder (.., 28, 35, 44, ..), never below the exact size.
        {"growing, then holding", {0.5f, 0.8f, 1, 1}, {20, 35, 44, 40}},
        {"shrinking", {1, 0.9f, 0.6f}, {40, 44, 28}},
        {"tiny sizes stay exact", {0.1f, 0.15f}, {4, 6}},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawAt(c.scales), c.sizes) << c.what;
}

TEST_F(TextDrawSizeTest, APopInLeavesAHandfulOfPicturesAndEndsSharp) {
    std::vector<float> scales;
    // Runs from 0.2 to 1, that is from 8 to 40 pixels, fast at first: frame 15 is already at 0.8.
    for (int f = 0; f <= 30; ++f) scales.push_back(0.2f + 0.8f * (1 - (1 - f / 30.f) * (1 - f / 30.f)));  // ease out
    // Repeats the final scale, because it is a scale that holds still which brings back the exact
    // size.
    scales.push_back(1);
    auto sizes = DrawAt(scales);
    std::set<int> distinct(sizes.begin(), sizes.end());
    EXPECT_LE(distinct.size(), 10u);  // one per frame would be some thirty
    EXPECT_EQ(sizes.back(), 40);
}

}  // namespace
