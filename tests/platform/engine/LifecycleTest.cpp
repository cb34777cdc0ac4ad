/*
 * Pins down the order in which the engine calls components and when nodes really come and go. Most
 * tests attach a Recorder, step the runtime and compare the exact list of calls. Others cover
 * building nodes from templates, copying live nodes, changing scenes in the middle of a frame,
 * errors that must be logged without stopping the rest, and layout geometry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Template.h"
#include "tests/platform/engine/EngineTestSupport.h"

using enginetest::Recorder;
using Calls = std::vector<std::string>;

// Makes the recorder available to JSON templates and scenes under this type name.
QUEN_REGISTER_COMPONENT(enginetest::Recorder, "Test.Recorder");

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The list of calls is static and would otherwise still hold those of the previous test.
    void SetUp() override { Recorder::Calls().clear(); }
    enginetest::RuntimeFixture rt;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* node = engine::Node::Create("n");
    node->AddComponent<Recorder>();
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable"}));
    rt.Step();
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    rt.Step();
    // Five calls from the first frame plus Update and LateUpdate from the second: Start does not
    // run again.
    EXPECT_EQ(Recorder::Calls().size(), 7u);
}

TEST_F(LifecycleTest, InactiveNodeWaitsForActivation) {
    auto* node = engine::Node::Create("n");
    node->SetActive(false);
    node->AddComponent<Recorder>();
    rt.Step();
    EXPECT_TRUE(Recorder::Calls().empty());
    // Awake was put off together with OnEnable, and both run inside this call, without waiting for
    // a frame.
    node->SetActive(true);
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable"}));
    node->SetActive(false);
    EXPECT_EQ(Recorder::Calls().back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
    auto* r = engine::Node::Create("n")->AddComponent<Recorder>();
    r->SetEnabled(false);
    rt.Step(3);
    // Start is missing too: a component disabled before its first frame is not started.
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    auto* parent = engine::Node::Create("p");
    auto* child = engine::Node::Create("c", parent);
    // The tag is set after AddComponent has already run Awake and OnEnable, so those two are
    // recorded under "r"; the list is cleared to drop them.
    child->AddComponent<Recorder>()->tag = "c";
    Recorder::Calls().clear();
    parent->SetActive(false);
    EXPECT_EQ(Recorder::Calls(), (Calls{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* node = engine::Node::Create("n");
    auto* r = node->AddComponent<Recorder>();
    engine::Ref<engine::Node> nodeRef(node);
    engine::Ref<Recorder> compRef(r);
    // Runs Start first, so that after the list is cleared only the calls caused by Destroy can
    // appear.
    rt.Step();
    rt.runtime->Destroy(node);
    EXPECT_TRUE(nodeRef);  // still there until the frame ends
    // The node can no longer be found by name although its object still exists, so lookups must
    // not be used to tell whether it has been freed.
    EXPECT_EQ(rt.runtime->Find("n"), nullptr);
    Recorder::Calls().clear();
    rt.Step();
    EXPECT_EQ(Recorder::Calls(), (Calls{"r.OnDisable", "r.OnDestroy"}));  // no Update after Destroy
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.get(), nullptr);
}

TEST_F(LifecycleTest, SceneLoadedDuringAFrameReplacesTheOldOneAtItsEnd) {
    // Loads the next scene from its own Update, then goes on in that call.
    struct Switcher : Recorder {
        void Update() override {
            engine::Runtime::Current().LoadScene("Scenes/Next");
            Calls().push_back("after load");
        }
    };
    const auto root = rt.dir.path() / "Resources";
    std::filesystem::create_directories(root / "Scenes");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the scene is loaded.
    std::ofstream(root / "Scenes" / "Next.json")
        << R"({"name": "Next", "components": [{"type": "Test.Recorder", "tag": "next"}]})";
    rt.runtime->resources().AddRoot(root);
    engine::Node::Create("Old")->AddComponent<Switcher>()->tag = "old";
    Recorder::Calls().clear();
    rt.Step();
    // LoadScene returns at once and the old scene finishes its frame, LateUpdate included. It is
    // then torn down completely before the new one wakes. The new scene gets no Start or Update
    // until the next frame.
    EXPECT_EQ(Recorder::Calls(), (Calls{"old.Start", "after load", "old.LateUpdate", "old.OnDisable", "old.OnDestroy",
                                        "next.Awake", "next.OnEnable"}));
    EXPECT_EQ(rt.runtime->Find("Old"), nullptr);
    EXPECT_NE(rt.runtime->Find("Next"), nullptr);
    EXPECT_EQ(rt.runtime->sceneName(), "Scenes/Next");
}

TEST_F(LifecycleTest, TemplateWakesAfterTheWholeTreeExists) {
    // The parent's Awake must be able to find a child declared after it.
    struct FindsChild : engine::Component {
        bool found = false;
        void Awake() override { found = node()->Find("kid/grandkid") != nullptr; }
    };
    // Registered by hand because the type is local to this test; the template below refers to it
    // by this name.
    engine::ComponentRegistry::Register("Test.FindsChild", [] { return std::make_unique<FindsChild>(); });
    nlohmann::json tpl = nlohmann::json::parse(R"({
        "name": "Panel", "components": [{"type": "Test.FindsChild"}],
        "children": [{"name": "kid", "active": false, "children": [{"name": "grandkid",
            "components": [{"type": "Test.Recorder", "tag": "g"}]}]}]})");
    auto* panel = engine::Instantiate(tpl, nullptr, "test");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetComponent<FindsChild>()->found);
    // The recorder sits under an inactive node: found by path, not woken.
    auto* grandkid = panel->Find("kid/grandkid");
    ASSERT_NE(grandkid, nullptr);
    EXPECT_EQ(grandkid->GetComponent<Recorder>()->tag, "g");
    EXPECT_TRUE(Recorder::Calls().empty());
    EXPECT_EQ(panel->Find("kid/missing"), nullptr);
}

TEST_F(LifecycleTest, InstantiateOfALiveNodeCopiesFieldsAndChildren) {
    auto* original = engine::Node::Create("orig");
    original->AddComponent<Recorder>()->tag = "copied";
    auto* child = engine::Node::Create("child", original);
    child->SetAnchoredPosition({12, 34});
    child->SetActive(false);
    auto* copy = engine::Instantiate(original, nullptr);
    ASSERT_NE(copy, original);
    // The tag was set after the component was created, so the copy must take the current value and
    // not the default "r".
    EXPECT_EQ(copy->GetComponent<Recorder>()->tag, "copied");
    ASSERT_NE(copy->Find("child"), nullptr);
    EXPECT_EQ(copy->Find("child")->anchoredPosition(), engine::Vec2(12, 34));
    EXPECT_FALSE(copy->Find("child")->activeSelf());
}

TEST_F(LifecycleTest, UnknownComponentInTemplateIsLogged) {
    // Must exist before the template is built, as the error is logged during that call. The node
    // itself is still created, without the unknown component.
    engine::LogCapture logs;
    auto* n = engine::Instantiate(nlohmann::json::parse(R"({"name":"x","components":[{"type":"NoSuchThing"}]})"),
                                  nullptr, "Prefabs/X");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchThing"));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheNextComponentStillUpdates) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The throwing component is created first, so the recorder's update shows that the frame went
    // on after the exception.
    engine::Node::Create("a")->AddComponent<Thrower>();
    engine::Node::Create("b")->AddComponent<Recorder>();
    engine::LogCapture logs;
    rt.Step();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(Recorder::Calls().begin(), Recorder::Calls().end(), "r.Update"), Recorder::Calls().end());
}

TEST_F(LifecycleTest, RectTransformGeometry) {
    // A 200x100 parent at (100, 50); a child stretched with a 10 px inset.
    auto* parent = engine::Node::Create("p");
    parent->SetAnchors({0, 0}, {0, 0});
    parent->SetPivot({0, 0});
    parent->SetAnchoredPosition({100, 50});
    parent->SetSizeDelta({200, 100});
    auto* child = engine::Node::Create("c", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-20, -20});
    // The anchors span the whole parent and the size delta is added to that span: 200 - 20 = 180
    // and 100 - 20 = 80.
    EXPECT_EQ(child->size(), engine::Vec2(180, 80));
    auto corners = child->GetWorldCorners();
    // The 20 px taken off each axis are split evenly: 100 + 10 = 110 and 50 + 10 = 60. Adding the
    // size of 180 by 80 gives the opposite corner, 290 and 140.
    EXPECT_EQ(corners[0], engine::Vec2(110, 60));   // bottom-left
    EXPECT_EQ(corners[2], engine::Vec2(290, 140));  // top-right
    // Sets a world position: it reads back as (0, 0) although the parent sits at (100, 50).
    child->SetPosition({0, 0, 0});
    EXPECT_EQ(child->position().xy(), engine::Vec2(0, 0));
}

}  // namespace
