/*
 * Runs a skeleton as a component on a node, inside a stepped engine runtime, and checks what it
 * animates and draws. The fixture sets up a character playing pose1 once; the tests step time,
 * then inspect bones, the meshes handed to a collecting sink, or a node that follows a bone.
 * Expected positions add up the node's place, the bone's offset and the region's corners.
 */
#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/skeleton/TinyRig.h"

namespace {

using namespace skeleton;

class SkeletonGraphicTest : public ::testing::Test {
protected:
    enginetest::RuntimeFixture rt;
    skeletontest::Pages pages;
    SkeletonDataPtr data = skeletontest::Read(skeletontest::kBodyJson, pages);
    engine::Node* node = engine::Node::Create("character");
    SkeletonGraphic* graphic = node->AddComponent<SkeletonGraphic>();

    void SetUp() override {
        node->SetAnchoredPosition({100, 200});
        // The starting values are set before Initialize, which is what puts pose1 on the track.
        graphic->startingAnimation = "pose1";
        graphic->startingLoop = false;
        graphic->Initialize(data);
    }
};

// Keeps the meshes in the order they were drawn, so a test can check the runs one by one.
struct Sink : engine::DrawSink {
    std::vector<engine::Mesh> meshes;
    void AddMesh(engine::Mesh m) override { meshes.push_back(std::move(m)); }
};

TEST_F(SkeletonGraphicTest, AnimatesInTheSkeletonStage) {
    rt.Step(15, 1.f / 60);  // a quarter second
    EXPECT_NEAR(graphic->skeleton()->FindBone("role")->x, 25, 1e-3);
    EXPECT_EQ(graphic->animationState()->GetCurrent(0)->animation->name, "pose1");
}

TEST_F(SkeletonGraphicTest, DrawsOneMeshPerRunOfTheSameTexture) {
    graphic->skeleton()->FindSlot("handR1")->SetAttachment(nullptr);
    // A step of zero time still applies the pose, at its very start, without moving the role bone.
    rt.Step(1, 0);
    Sink sink;
    graphic->Draw(sink, 0.5f);
    // body (page1), arm (page2): two runs; the empty hand adds nothing.
    ASSERT_EQ(sink.meshes.size(), 2u);
    EXPECT_EQ(sink.meshes[0].texture->name, "page1");
    EXPECT_EQ(sink.meshes[1].texture->name, "page2");
    const auto& body = sink.meshes[0];
    ASSERT_EQ(body.vertices.size(), 4u);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(body.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Screen pixels: node at (100, 200), role bone 100 up, body 20x40 centred.
    EXPECT_NEAR(body.vertices[0].position.x, 90, 1e-3);
    EXPECT_NEAR(body.vertices[0].position.y, 280, 1e-3);
    EXPECT_NEAR(body.vertices[2].position.x, 110, 1e-3);
    EXPECT_NEAR(body.vertices[2].position.y, 320, 1e-3);
    EXPECT_FLOAT_EQ(body.vertices[0].color.a, 0.5f);  // canvas alpha, and pose1 starts at white

    // Slot 4 is handR1. The fist shares page1 with the body, but the arm on page2 is drawn between
    // them, so the two cannot be merged without changing the draw order.
    graphic->skeleton()->FindSlot("handR1")->SetAttachment(graphic->skeleton()->GetAttachment(4, "fist"));
    sink.meshes.clear();
    graphic->Draw(sink, 1);
    EXPECT_EQ(sink.meshes.size(), 3u);  // page1, page2, page1 again
}

TEST_F(SkeletonGraphicTest, BoneFollowerStaysOnItsBone) {
    auto* spawn = engine::Node::Create("Spawn", node);
    auto* follower = spawn->AddComponent<BoneFollower>();
    follower->SetBone(graphic, "role");
    // No step has run since SetBone, so the follower must take its place at once.
    EXPECT_NEAR(spawn->position().x, 100, 1e-3);
    EXPECT_NEAR(spawn->position().y, 300, 1e-3);
    rt.Step(30, 1.f / 60);  // the pose moves the role bone 50 to the right
    EXPECT_NEAR(spawn->position().x, 150, 1e-3);
    EXPECT_NEAR(spawn->position().y, 300, 1e-3);
}

TEST_F(SkeletonGraphicTest, ADestroyedGraphicIsDroppedQuietly) {
    // The graphic goes away with its node while the runtime keeps stepping; the test passes if the
    // following frames run without a crash.
    rt.runtime->Destroy(node);
    rt.Step(3, 1.f / 60);
    SUCCEED();
}

}  // namespace
