/*
 * Checks how nodes are moved, enlarged and inset for different screens, once per entry of a table
 * of sizes. Each case creates a harness of that size without booting it, and drops the shared
 * GardenTools before and after, so nothing carries over to the next case.
 */
#include "framework/ui/GardenTools.h"
#include "platform/engine/Node.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    bool tablet;
    float offset;  // how far the view moves down
    float factor;
    int intY;
};

class ScreenAdaptationTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    ScreenAdaptationTest() {
        GardenTools::SetInstance(nullptr);
        testing_support::HarnessOptions o;
        o.boot = false;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.host.isTablet = GetParam().tablet;
        game_ = std::make_unique<testing_support::GameHarness>(o);
    }
    ~ScreenAdaptationTest() override {
        // The harness is torn down while GardenTools is still set; the shared instance goes last.
        game_.reset();
        GardenTools::SetInstance(nullptr);
    }
    std::unique_ptr<testing_support::GameHarness> game_;
};

TEST_P(ScreenAdaptationTest, PhoneAdaptationMovesAndGrowsOnlyTallPhones) {
    const ScreenCase& c = GetParam();
    auto& tools = GardenTools::Instance();
    engine::Node* scaled = engine::Node::Create("role");
    // With true as the last argument the growth goes into the scale. On phone1080x2340 y becomes
    // 50 - 210 = -160 and the scale 1.21875 * 0.8 = 0.975.
    tools.PhoneAdaptation(scaled, 0.8f, {10, 50}, true);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 10);
    EXPECT_FLOAT_EQ(scaled->localPosition().y, 50 - c.offset);
    EXPECT_FLOAT_EQ(scaled->localScale().x, c.factor * 0.8f);
    EXPECT_FLOAT_EQ(scaled->localScale().y, c.factor * 0.8f);

    engine::Node* sized = engine::Node::Create("photo");
    sized->SetSizeDelta({400, 600});
    // With false the size itself grows and the scale stays 1: 400x600 becomes 487.5x731.25 on
    // phone1080x2340.
    tools.PhoneAdaptation(sized, 1, {0, 0}, false);
    EXPECT_FLOAT_EQ(sized->sizeDelta().x, 400 * c.factor);
    EXPECT_FLOAT_EQ(sized->sizeDelta().y, 600 * c.factor);
    EXPECT_FLOAT_EQ(sized->localScale().x, 1);
}

TEST_P(ScreenAdaptationTest, TopDistanceFollowsTheScreenHeight) {
    auto& tools = GardenTools::Instance();
    EXPECT_EQ(tools.IntY(), GetParam().intY);
    engine::Node* top = engine::Node::Create("top");
    // Stretched to the parent on both axes, so sizeDelta is the difference from the parent's size
    // and a negative height is an inset.
    top->SetAnchors({0, 0}, {1, 1});
    top->SetSizeDelta({0, 0});
    tools.SetTopDistance(top);
    // offsetMax is (0, -IntY); the bottom edge stays.
    const auto& rt = top->rectTransform();
    // With a pivot of 0.5 and IntY 160, for example, the height is -160 and the position -80: -80
    // - 80 = -160 at the top edge and -80 + 80 = 0 at the bottom.
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y), -GetParam().intY);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y - rt.sizeDelta.y * rt.pivot.y, 0);
    EXPECT_FLOAT_EQ(rt.sizeDelta.x, 0);
}

// 1.21875 is 2340 / 1920 and 210 is half of 2340 - 1920. The 720x1560 phone has the same shape as
// the 1080x2340 one but is left alone, so the aspect ratio by itself does not decide. The tablet
// is taller than 1920, yet only its top distance changes. The names must consist of letters,
// digits and underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdaptationTest,
                         ::testing::Values(ScreenCase{"phone1080x1920", 1080, 1920, false, 0, 1, 160},
                                           ScreenCase{"phone1080x2340", 1080, 2340, false, 210, 1.21875f, 180},
                                           ScreenCase{"phone720x1560", 720, 1560, false, 0, 1, 160},
                                           ScreenCase{"tablet1536x2048", 1536, 2048, true, 0, 1, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
