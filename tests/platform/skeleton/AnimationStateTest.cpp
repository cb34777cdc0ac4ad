/*
 * Drives an animation state with fixed time steps and checks which entry plays, when completions
 * fire and what pose the skeleton ends up in. Frames advances the tracks, applies them to the
 * skeleton and refreshes its world transforms, while Watch records completions together with the
 * frame number. Because the step is fixed, expected times can be read as frame counts.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/platform/skeleton/TinyRig.h"

namespace {

using namespace skeleton;

class AnimationStateTest : public ::testing::Test {
protected:
    // At 0.05 s a step, the 0.5 s pose1 lasts 10 frames and one 1 s round of stand lasts 20.
    static constexpr float kDt = 0.05f;
    skeletontest::Pages pages;
    // The order of these members matters: reading the data needs pages, and both the skeleton and
    // the state are built from data.
    SkeletonDataPtr data = skeletontest::Read(skeletontest::kBodyJson, pages);
    Skeleton skel{data};
    AnimationState state{data};
    std::vector<std::string> log;
    int frame = 0;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before Update, so a completion raised during this step is logged with this
            // step's number.
            ++frame;
            state.Update(kDt);
            state.Apply(skel);
            skel.UpdateWorldTransform();
        }
    }
    std::string Playing() {
        auto e = state.GetCurrent(0);
        return e ? e->animation->name + (e->started ? "" : " (waiting)") : "none";
    }
    // Returns nothing because the fatal ASSERT macros can be used only in void functions.
    void Watch(const TrackEntryPtr& e) {
        ASSERT_NE(e, nullptr);
        e->onComplete = [this](TrackEntry& t) { log.push_back(t.animation->name + "@" + std::to_string(frame)); };
    }
    float RoleX() { return skel.FindBone("role")->x; }
    std::string Hand() {
        const auto& a = skel.FindSlot("handR1")->attachment();
        return a ? a->name : "";
    }
};

TEST_F(AnimationStateTest, PlayOnceAfterADelayThenLoopBackToIdle) {
    // The reaction: reset, queue the pose after 0.1 s, then the idle loop.
    Watch(state.SetAnimation(0, "stand", true));
    // These four frames stay in the count, so the delayed pose starts on frame 6 and ends on frame
    // 16.
    Frames(4);
    skel.SetToSetupPose();
    state.ClearTracks();
    Watch(state.AddAnimation(0, "pose1", false, 0.1f));
    Watch(state.AddAnimation(0, "stand", true, 0));
    EXPECT_EQ(data->FindAnimation("pose1")->duration, 0.5f);

    Frames(1);
    EXPECT_EQ(Playing(), "pose1 (waiting)");
    EXPECT_FLOAT_EQ(skel.FindBone("arm")->rotation, 90);  // setup pose during the delay
    Frames(1);
    EXPECT_EQ(Playing(), "pose1");
    Frames(5);  // 0.25 s into the pose
    // Half way through the move from 0 to 50. The fist key also sits at 0.25 s, so the hand has
    // just changed.
    EXPECT_FLOAT_EQ(RoleX(), 25);
    EXPECT_EQ(Hand(), "fist");
    Frames(5);  // the pose ends at 0.6 s (frame 16 overall) and idle takes over
    EXPECT_EQ(Playing(), "stand");
    EXPECT_EQ(log, std::vector<std::string>{"pose1@16"});
    // A hard cut: what the pose keyed is back at the setup pose.
    EXPECT_FLOAT_EQ(RoleX(), 0);
    EXPECT_EQ(Hand(), "hand");
    EXPECT_EQ(skel.FindSlot("body")->color, data->FindSlot("body")->color);
    Frames(40);
    // Idle began on frame 16 and completes once per 20-frame round, so at 36 and 56.
    EXPECT_EQ(log, (std::vector<std::string>{"pose1@16", "stand@36", "stand@56"}));
}

TEST_F(AnimationStateTest, SetAnimationReplacesAndDropsTheQueue) {
    state.SetAnimation(0, "pose1", false);
    state.AddAnimation(0, "stand", true, 0);
    Frames(2);
    state.SetAnimation(0, "pose1", false);
    // 1.5 s is well past the end of the pose, so a stand left in the queue would be playing by
    // now.
    Frames(30);
    EXPECT_EQ(Playing(), "pose1");
}

TEST_F(AnimationStateTest, ACompletionThatStartsAnotherTrackKeepsThisTrackGoing) {
    auto pose = state.SetAnimation(0, "pose1", false);
    ASSERT_NE(pose, nullptr);
    // Starts a track that was not in use while the frame is still being processed; track 0 must go
    // on to its queued idle regardless.
    pose->onComplete = [this](TrackEntry&) { state.SetAnimation(3, "stand", true); };
    state.AddAnimation(0, "stand", true, 0);
    Frames(10);  // the pose's 0.5 s
    EXPECT_EQ(Playing(), "stand");
    ASSERT_NE(state.GetCurrent(3), nullptr);
    EXPECT_EQ(state.GetCurrent(3)->animation->name, "stand");
}

TEST_F(AnimationStateTest, ANonLoopingEntryHoldsItsLastFrame) {
    Watch(state.SetAnimation(0, "pose1", false));
    int events = 0;
    state.Event = [&](TrackEntry&, const EventData& e) { events += e.intValue; };
    Frames(40);
    EXPECT_EQ(Playing(), "pose1");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(RoleX(), 50);
    EXPECT_EQ(log.size(), 1u);
    // The step event carries 3 and its key is passed once; firing again while the last frame is
    // held would raise the sum.
    EXPECT_EQ(events, 3);
}

TEST_F(AnimationStateTest, QueuedOnAnEmptyTrackStartsAfterItsDelay) {
    state.AddAnimation(0, "stand", true, 0.2f);
    Frames(3);
    EXPECT_EQ(Playing(), "stand (waiting)");
    // 0.2 s is four steps: still waiting after three, started on the fourth.
    Frames(1);
    EXPECT_EQ(Playing(), "stand");
}

TEST_F(AnimationStateTest, TimeScaleSpeedsUpTheTrack) {
    state.timeScale = 2;
    Watch(state.SetAnimation(0, "pose1", false));
    Frames(5);
    // At double speed a step covers 0.1 s, so the 0.5 s pose completes on frame 5.
    EXPECT_EQ(log, std::vector<std::string>{"pose1@5"});
}

TEST_F(AnimationStateTest, AMissingAnimationIsLoggedAndQueuesNothing) {
    engine::LogCapture logs;
    state.SetAnimation(0, "stand", true);
    EXPECT_EQ(state.AddAnimation(0, "pose9", false, 0), nullptr);
    // An unknown name does not clear the track either: stand is still playing 50 frames later.
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(logs.Contains("pose9"));
    EXPECT_TRUE(logs.Contains("dance"));
    Frames(50);
    EXPECT_EQ(Playing(), "stand");
}

}  // namespace
