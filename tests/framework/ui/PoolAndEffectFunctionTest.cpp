/*
 * Checks a queue-based object pool and the component that answers animation events on the home
 * screen. The pool tests work on its queue directly: nodes are pushed at the back and taken from
 * the front, and the cap only answers whether one more may be kept. The effect tests build a small
 * MainAnim tree, fire handlers by name as an animation would, and read the outcome from node
 * visibility, registered panels and the events heard. A flag reached through a static hook decides
 * which photo screen opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/ui/BaseGameObjectPool.h"
#include "framework/ui/EffectFunction.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/framework/panels/PanelFixture.h"

namespace {

using Pool = BaseGameObjectPool<engine::Ref<engine::Node>>;

class PoolTest : public panels_test::PanelFixture {};

TEST_F(PoolTest, OldestFirstUpToTheCap) {
    Pool pool("dress");
    EXPECT_EQ(pool.m_poolName, "dress");
    EXPECT_EQ(pool.m_maxCount, 100);
    std::vector<engine::Node*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(engine::Node::Create("item" + std::to_string(i)));
        // Goes straight into the queue, so the test itself controls the order and the number
        // waiting.
        pool.m_queue.push_back(items.back());
    }
    EXPECT_TRUE(pool.Contains(items[1]));
    engine::Ref<engine::Node> taken;
    ASSERT_TRUE(pool.TakeOldest(taken));
    EXPECT_EQ(taken.get(), items[0]);
    ASSERT_TRUE(pool.TakeOldest(taken));
    EXPECT_EQ(taken.get(), items[1]);

    pool.setMaxCount(2);
    EXPECT_TRUE(pool.CanKeepMore());  // 1 waiting
    // One node is still waiting after the two takes, so these two pushes make three against a cap
    // of 2.
    pool.m_queue.push_back(items[0]);
    pool.m_queue.push_back(items[1]);
    EXPECT_FALSE(pool.CanKeepMore()) << "more than the cap waiting: the next return is destroyed";

    pool.Destroy();
    EXPECT_TRUE(pool.m_queue.empty());
    EXPECT_FALSE(pool.TakeOldest(taken));
    // Node destruction takes effect at the end of a frame, so a frame has to pass before finding
    // item0 proves anything.
    Step();
    EXPECT_NE(Find("item0"), nullptr) << "Destroy leaves the waiting objects alone";
}

// A pool type's own Init runs: the base constructor's virtual call cannot reach it.
TEST_F(PoolTest, CreateRunsTheDerivedPoolsInit) {
    // Hands on to the base Init and then leaves a trace of its own, so the test can tell that both
    // ran.
    struct Named : Pool {
        std::string seen;
        void Init(const std::string& poolName) override {
            Pool::Init(poolName);
            seen = "derived:" + poolName;
        }
    };
    auto pool = Pool::Create<Named>("cells");
    EXPECT_EQ(pool->m_poolName, "cells");
    EXPECT_EQ(pool->seen, "derived:cells");
    EXPECT_EQ(pool->m_maxCount, 100);
}

TEST_F(PoolTest, FirstContentParentStays) {
    Pool pool("dress");
    engine::Node* first = engine::Node::Create("first");
    pool.setMtrans(first);
    // A parent is already set, so this one is ignored.
    pool.setMtrans(engine::Node::Create("second"));
    EXPECT_EQ(pool.m_trans.get(), first);
}

class EffectFunctionTest : public panels_test::PanelFixture {
protected:
    EffectFunctionTest() {
        engine::Node* main = engine::Node::Create("MainAnim");
        engine::Node::Create("Mask", main);
        engine::Node::Create("ClickBan", main);
        // Starts hidden, so finding it active later shows that the handler turned it on.
        engine::Node::Create("bodyBtn", Find("MainAnim/ClickBan"))->SetActive(false);
        effect = main->AddComponent<EffectFunction>();
        // Returns a reference, so the component can clear the flag as well as read it.
        EffectFunction::isOpenDressCut = [this]() -> bool& { return dressCut; };
        Listen(::EventType::InitMainData, "InitMainData");
        Listen(::EventType::OpenMainUI, "OpenMainUI");
    }
    // The hook is static but captures this fixture, so it has to be reset here; otherwise it would
    // refer to a destroyed object.
    ~EffectFunctionTest() override { EffectFunction::isOpenDressCut = nullptr; }
    void Listen(::EventType e, std::string label) {
        TZ::CallBack<> cb;
        cb.invoke = [this, label] { events.push_back(label); };
        TZ::EventCenter::AddListener(e, cb);
    }
    void Fire(const char* name) {
        engine::AnimationEvent e;
        e.functionName = name;
        // A failing ASSERT leaves only Fire, so the test body still goes on afterwards.
        ASSERT_TRUE(effect->InvokeAnimationEvent(e));
    }
    bool MaskShown() { return Find("MainAnim/Mask")->activeSelf(); }

    EffectFunction* effect = nullptr;
    bool dressCut = false;
    std::vector<std::string> events;
    engine::LogCapture logs;
};

TEST_F(EffectFunctionTest, OpeningTheHomeScreen) {
    Fire("OpenMainCallBack");
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Find("MainAnim/ClickBan/bodyBtn")->activeSelf());
    EXPECT_EQ(events, std::vector<std::string>{"InitMainData"});
    // With the flag unset, this handler raises neither of the two events listened for, so the
    // count stays at 1.
    Fire("OpenCutCallBack");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(EffectFunctionTest, PhotoFromDressingClosesBothAndClearsTheFlag) {
    dressCut = true;
    Fire("CloseMainCallBack");
    EXPECT_FALSE(MaskShown());
    EXPECT_NE(Registered("DressCutPanel"), nullptr);
    EXPECT_EQ(Registered("CutPanel"), nullptr);
    Fire("CloseCutCallBack");
    // Closing clears the flag, which is why the next CloseMainCallBack opens CutPanel instead of
    // DressCutPanel.
    EXPECT_FALSE(dressCut);
    EXPECT_EQ(events, std::vector<std::string>{"OpenMainUI"});
    Step();  // the closed photo screen goes at the end of the frame
    Fire("CloseMainCallBack");
    EXPECT_NE(Registered("CutPanel"), nullptr);
    EXPECT_EQ(Registered("DressCutPanel"), nullptr);
}

}  // namespace
