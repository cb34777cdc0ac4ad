/*
 * Checks three parts that depend on the device or on input: the offline sign, picture loading and
 * the touch effect. Each test builds the nodes it needs on the panel canvas, sets the simulated
 * host or queues a touch, then steps time and looks at the result.
 */
#include <gtest/gtest.h>

#include "framework/ui/CheckNetWorkManager.h"
#include "framework/ui/ClickEffect.h"
#include "framework/utils/LoadTools.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/ParticleSystem.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/host/SimHost.h"
#include "tests/framework/panels/PanelFixture.h"

namespace {

class HostedTest : public panels_test::PanelFixture {
protected:
    // The bridge holds a pointer to this fixture's host, so the destructor clears it before the
    // member is destroyed.
    HostedTest() { host::Bridge::Set(&host); }
    ~HostedTest() override { host::Bridge::Set(nullptr); }
    host::SimHost host;
};

TEST_F(HostedTest, OfflineSignHiddenForTheFirstSecondThenShown) {
    host.settings().networkConnected = false;
    engine::Node* view = engine::Node::Create("NetView", Find("CanvasRoot/Canvas"));
    engine::Node* net = engine::Node::Create("net", view);
    view->AddComponent<CheckNetWorkManager>();
    Step();
    // The sign is hidden by scaling it to 0, not by deactivating it. It stays hidden at first even
    // though the host is offline.
    EXPECT_EQ(net->localScale().x, 0.f);
    AdvanceTo(1.05);
    EXPECT_EQ(net->localScale().x, 1.f);
    host.settings().networkConnected = true;
    // Coming back online shows up at a later check, so the test waits another second before
    // looking.
    AdvanceTo(2.05);
    EXPECT_EQ(net->localScale().x, 0.f);
}

TEST_F(HostedTest, PicturesFromDataMustStayInsideTheDataFolder) {
    engine::LogCapture logs;
    auto* image = engine::Node::Create("pic", Find("CanvasRoot/Canvas"))->AddComponent<engine::RawImage>();
    bool shown = false;
    // One path climbs out with "..", the other is absolute. Both must log a failure, skip the
    // callback and leave the texture cache empty.
    TZ::LoadTools::Instance().LoadWebImg("../outside.png", 0, 0, image, [&] { shown = true; });
    TZ::LoadTools::Instance().LoadWebImg("/etc/passwd", 0, 0, image, [&] { shown = true; });
    Step(2);
    EXPECT_FALSE(shown);
    EXPECT_EQ(logs.Count("LoadWebImg fail  url:"), 2);
    EXPECT_TRUE(TZ::LoadTools::Instance().TextureDict.empty());
    TZ::LoadTools::SetInstance(nullptr);
}

TEST_F(HostedTest, TouchEffectFollowsTheTouch) {
    ClickEffect::Instance().Init();
    ASSERT_TRUE(ClickEffect::Instance().clickPtc);
    ASSERT_TRUE(ClickEffect::Instance().clickparticle);
    std::string played;
    // A static callback that captures a local variable, so it has to be reset before the test
    // returns.
    ClickEffect::playSound = [&](const std::string& name) { played = name; };
    // A queued touch takes effect at the next step, so Step must run before PlayEffect reads the
    // position.
    engine::Runtime::Current().input().Queue({engine::PointerEvent::Kind::Down, {200, 300}});
    Step();
    ClickEffect::Instance().PlayEffect();
    EXPECT_EQ(ClickEffect::Instance().clickPtc->position().x, 200.f);
    EXPECT_TRUE(ClickEffect::Instance().clickparticle->isPlaying());
    EXPECT_EQ(played, "clickSound");
    ClickEffect::Instance().OnRelease();
    // Releasing also gives up the shared instance, so pointers taken from it earlier should not be
    // used after this.
    EXPECT_FALSE(ClickEffect::HasInstance());
    ClickEffect::playSound = nullptr;
}

}  // namespace
