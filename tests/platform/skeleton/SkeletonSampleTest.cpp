#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace tween;

// The sample screen: a skeleton waving in a canvas, with a spinning badge, a
// filling bar and a toast fading in and out. Also writes sample.png into the
// run's data folder for a look.
TEST(SkeletonSampleTest, SampleScreenDrawsTheSkeletonAndRunsItsTweens) {
    testing_support::HarnessOptions options;
    options.boot = false;
    options.render = true;
    testing_support::GameHarness h(options);
    engine::Node* root = engine::InstantiatePath("Prefabs/Samples/SkeletonSample", nullptr);
    ASSERT_NE(root, nullptr);
    auto* graphic = root->Find("character")->GetComponent<skeleton::SkeletonGraphic>();
    ASSERT_TRUE(graphic && graphic->IsValid());

    DOLocalRotate(root->Find("badge"), -360, 2)->SetEase(Ease::Linear)->SetLoops(-1);
    DOScaleX(root->Find("bar/fill"), 1, 1.5f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    auto* toast = root->Find("toast")->GetComponent<engine::CanvasGroup>();
    auto seq = Sequence::Create()->Append(DOFade(toast, 1, 0.3f))->AppendInterval(0.6f)->Append(DOFade(toast, 0, 0.3f));
    seq->SetLoops(-1);

    h.advance(0.5);
    EXPECT_GT(graphic->skeleton()->FindBone("armR")->rotation, -60);  // the arm is up
    EXPECT_GT(toast->alpha, 0.9f);
    EXPECT_EQ(h.logs().Count("no picture"), 0);
    ASSERT_TRUE(h.game().Screenshot(h.dataDir() / "sample.png"));

    // The dress's pink shows at the body's centre; the corner is backdrop.
    std::vector<uint32_t> px;
    ASSERT_TRUE(h.game().renderer()->ReadPixels(270, 385, 1, 1, px));
    EXPECT_EQ(px[0] & 0xFFFFFF, 0x7E57D9u);
    ASSERT_TRUE(h.game().renderer()->ReadPixels(5, 5, 1, 1, px));
    EXPECT_EQ(px[0] & 0xFFFFFF, 0xF0E9F6u);
}

}  // namespace
