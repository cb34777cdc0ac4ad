/*
 * Checks how a skeleton is read from JSON and how pieces of clothing are put on it. A piece is a
 * skeleton of its own whose attachments are moved onto the body's slots of the same name, and
 * returning to the setup pose takes them off again. Other tests cover the reader's defaults and
 * error texts, and the asset that reads its JSON once and then shares the result. The pictures
 * come from the small test rig, so sizes and look-up counts are known.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "tests/platform/skeleton/TinyRig.h"

namespace {

using namespace skeleton;
using skeletontest::Pages;

class SkeletonDressTest : public ::testing::Test {
protected:
    engine::LogCapture logs;
    Pages pages;
    SkeletonDataPtr body = skeletontest::Read(skeletontest::kBodyJson, pages);
    Skeleton skel{body};

    // What the character assembly does: every slot of the piece that has a
    // setup attachment puts that attachment on the body's slot of that name.
    int Wear(const SkeletonData& piece) {
        int worn = 0;
        for (const SlotData& s : piece.slots) {
            if (s.attachmentName.empty()) continue;
            // Slots are matched by name because the numbering differs between skeletons: bang is
            // slot 0 in the hair but slot 5 in the body.
            Slot* target = skel.FindSlot(s.name);
            if (!target) continue;
            // The look-up uses the piece's own index, since the skin belongs to the piece; the
            // body's index would find another slot's entry or none.
            target->SetAttachment(piece.defaultSkin.Find(s.index, s.attachmentName));
            ++worn;
        }
        return worn;
    }
    // The slot must be one of the body's, because the look-up result is used directly. An empty
    // slot gives an empty name.
    const std::string AttachmentName(const char* slot) {
        const auto& a = skel.FindSlot(slot)->attachment();
        return a ? a->name : "";
    }
};

TEST_F(SkeletonDressTest, SetupPoseComesFromTheData) {
    ASSERT_EQ(skel.slots().size(), 6u);
    EXPECT_EQ(skel.slots()[0].name(), "hairback");  // draw order kept
    EXPECT_EQ(AttachmentName("body"), "body");
    EXPECT_EQ(AttachmentName("bang"), "");
    EXPECT_EQ(skel.FindSlot("body")->color, engine::Color::FromBytes(0xFF, 0xEE, 0xDD));
    EXPECT_EQ(skel.FindSlot("missing"), nullptr);
    // World transforms: the arm sits on the role bone, turned a quarter.
    const Bone& arm = *skel.FindBone("arm");
    // The role bone stands at (0, 100) and the arm is 30 to its right, giving (30, 100).
    EXPECT_NEAR(arm.world.tx, 30, 1e-4);
    EXPECT_NEAR(arm.world.ty, 100, 1e-4);
    // After the quarter turn the arm's own x axis points up, so its local point (1, 0) lands at y
    // 101.
    EXPECT_NEAR(arm.world.Apply({1, 0}).y, 101, 1e-4);
}

TEST_F(SkeletonDressTest, PiecesDressTheBodyAndSetupPoseUndressesIt) {
    Pages piecePages;
    auto hair = skeletontest::Read(skeletontest::kHairJson, piecePages);
    auto coat = skeletontest::Read(skeletontest::kCoatJson, piecePages);
    EXPECT_EQ(Wear(*hair), 2);  // "tail" is not a slot of the body
    EXPECT_EQ(Wear(*coat), 1);  // the coat's empty arm slot is skipped
    EXPECT_EQ(AttachmentName("bang"), "bang_a");
    EXPECT_EQ(AttachmentName("hairback"), "hairback_a");
    EXPECT_EQ(AttachmentName("coat_body"), "coat");
    // The coat has this slot but no attachment for it, so the body's own arm stays.
    EXPECT_EQ(AttachmentName("dress_armR_up"), "arm");
    // The slot holds the piece's own attachment object, not a copy with the same name.
    EXPECT_EQ(skel.FindSlot("bang")->attachment(), hair->defaultSkin.Find(0, "bang_a"));

    skel.FindSlot("bang")->SetColor(0.2f, 0.4f, 0.6f, 1);
    skel.FindSlot("body")->SetColor(engine::Color::Black());
    EXPECT_EQ(skel.FindSlot("bang")->color, engine::Color(0.2f, 0.4f, 0.6f, 1));

    skel.SetToSetupPose();
    EXPECT_EQ(AttachmentName("bang"), "");
    EXPECT_EQ(AttachmentName("coat_body"), "");
    EXPECT_EQ(AttachmentName("body"), "body");
    // Tints are reset as well: bang has no colour in the data and returns to white, body to its
    // listed colour.
    EXPECT_EQ(skel.FindSlot("bang")->color, engine::Color::White());
    EXPECT_EQ(skel.FindSlot("body")->color, engine::Color::FromBytes(0xFF, 0xEE, 0xDD));
}

TEST_F(SkeletonDressTest, AWornAttachmentOutlivesThePieceItCameFrom) {
    {
        // Both the pictures and the hair data are local to this block, so what the slot needs
        // afterwards must be kept alive by the attachment itself.
        Pages piecePages;
        auto hair = skeletontest::Read(skeletontest::kHairJson, piecePages);
        Wear(*hair);
    }  // the piece's data and pictures are gone from every cache
    const auto& bang = skel.FindSlot("bang")->attachment();
    ASSERT_NE(bang, nullptr);
    ASSERT_NE(bang->sprite, nullptr);
    EXPECT_EQ(bang->sprite->texture->name, "page3");
    EXPECT_EQ(bang->sprite->texture->width, 16);
}

TEST_F(SkeletonDressTest, OwnAttachmentsByName) {
    EXPECT_TRUE(skel.SetAttachment("handR1", "fist"));
    EXPECT_EQ(AttachmentName("handR1"), "fist");
    // An unknown name reports failure and leaves the slot as it was, still with the fist.
    EXPECT_FALSE(skel.SetAttachment("handR1", "claw"));
    EXPECT_EQ(AttachmentName("handR1"), "fist");
    EXPECT_FALSE(skel.SetAttachment("nowhere", "fist"));
    // An empty name is a valid request that clears the slot, unlike an unknown one.
    EXPECT_TRUE(skel.SetAttachment("handR1", ""));
    EXPECT_EQ(AttachmentName("handR1"), "");
}

TEST(SkeletonJsonTest, RegionSizesDefaultToThePictureAndMissingPicturesAreLogged) {
    engine::LogCapture logs;
    Pages pages;
    auto hair = skeletontest::Read(skeletontest::kHairJson, pages);
    auto tail = hair->defaultSkin.Find(2, "tail");
    // tail lists no size, so it takes the 16 pixels of its page.
    EXPECT_EQ(tail->width, 16);
    auto bang = hair->defaultSkin.Find(0, "bang_a");
    // An 8x8 region centred on its bone reaches from -4 to 4; corners 0 and 2 are diagonal
    // opposites.
    EXPECT_EQ(bang->corners[0], engine::Vec2(-4, -4));
    EXPECT_EQ(bang->corners[2], engine::Vec2(4, 4));

    std::string error;
    // The test pages supply pictures just for names that begin with "page", so "lost" yields none.
    // The skeleton must still load, with an attachment that has no sprite.
    auto data = ReadSkeletonJson(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
                                    "skin":{"s":{"a":{"picture":"lost","width":2,"height":2}}}})",
                                 pages.lookup(), error);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->defaultSkin.Find(0, "a")->sprite, nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "lost"));
}

TEST(SkeletonJsonTest, MalformedSkeletonsAreRefusedWithAReason) {
    // reason is a fragment to look for in the error text, so the full wording may change around
    // it.
    struct Case { const char* json; const char* reason; };
    for (const Case& c : {Case{"not json", "JSON"}, Case{R"({"bones":[]})", "no bones"},
                          Case{R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "must come first"},
                          Case{R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"x"}]})", "unknown bone"},
                          Case{R"({"bones":[{"name":"a"}],"skin":{"s":{}}})", "unknown slot"},
                          Case{R"({"bones":[{"name":"a","x":"far"}]})", "not a number"},
                          Case{R"({"bones":[{"name":"a"}],"animations":{"x":{"bones":{"a":{"spin":[]}}}}})", "spin"}}) {
        std::string error;
        // No picture look-up is passed, as none of these cases names a picture.
        EXPECT_EQ(ReadSkeletonJson(c.json, nullptr, error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SkeletonDataAssetTest, ReadsOnceAndSharesTheData) {
    Pages pages;
    SkeletonDataAsset asset("body", skeletontest::kBodyJson, pages.lookup());
    auto first = asset.GetSkeletonData();
    int lookups = pages.lookups;
    EXPECT_EQ(asset.GetSkeletonData(), first);
    // An unchanged count shows that the second call did not read the JSON again.
    EXPECT_EQ(pages.lookups, lookups);
    EXPECT_EQ(first->FindAnimation("pose1")->duration, 0.5f);
    // stand gives no duration, so its last key at 1 s sets it; pose1 states 0.5 itself.
    EXPECT_EQ(first->FindAnimation("stand")->duration, 1.f);  // from its last key

    engine::LogCapture logs;
    SkeletonDataAsset broken("broken", "{", nullptr);
    EXPECT_EQ(broken.GetSkeletonData(), nullptr);
    EXPECT_EQ(broken.GetSkeletonData(), nullptr);
    // The failure is remembered too: two calls, one log line.
    EXPECT_EQ(logs.Count("broken"), 1);
}

}  // namespace
