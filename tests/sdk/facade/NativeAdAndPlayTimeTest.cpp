/*
 * Checks two pieces of state behind the SDK control: the flag that a native ad is open, and the
 * play-time counter. Both tests clear the host's journal first, so the calls they compare are
 * their own.
 */
#include <string>
#include <vector>

#include "sdk/facade/HexloData.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

class NativeAdTest : public SdkFixture {};

TEST_F(NativeAdTest, OneNativeAdAtATime) {
    host().ClearJournal();
    control().ShowYsAd(MsgShowType::T1);
    control().ShowYsAd(MsgShowType::T2);  // another pop-up while the first one's ad is open
    // Both pop-up types use the same placement, so the single entry, not its name, shows that the
    // second request was refused.
    EXPECT_EQ(Placements("openYsAd"), std::vector<std::string>{"load_msg"});
    EXPECT_TRUE(HexloData::isOpenYSAD);

    control().CloseYsAd();
    EXPECT_FALSE(HexloData::isOpenYSAD);
    EXPECT_EQ(Placements("closeAd"), std::vector<std::string>{"load_msg"});
    control().ShowYsAd(MsgShowType::T2);
    EXPECT_EQ(Placements("openYsAd"), (std::vector<std::string>{"load_msg", "load_msg"})) << "free again once closed";
}

class PlayTimeTest : public SdkFixture {};

TEST_F(PlayTimeTest, StartLevelStartsTheCounterAndOnlyACleaningReadRestartsIt) {
    host().ClearJournal();
    control().StartLevel("dressup");
    ASSERT_EQ(host().Calls("startLevel").size(), 1u);
    EXPECT_EQ(host().Calls("startLevel")[0].args, std::vector<host::Value>{std::string("dressup")});
    game().advance(2.5);
    // The fraction is cut off: 2.5 s read as 2, and one second later 3.5 s read as 3.
    EXPECT_EQ(control().GetPlayTime(false), 2) << "whole seconds";
    game().advance(1);
    EXPECT_EQ(control().GetPlayTime(false), 3) << "still growing";
    // A cleaning read returns the old value and then restarts the counter, so the next read gives
    // 0.
    EXPECT_EQ(control().GetPlayTime(true), 3);
    EXPECT_EQ(control().GetPlayTime(false), 0);
    game().advance(1.2);
    EXPECT_EQ(control().GetPlayTime(false), 1);

    control().StartLevel("playkilling");  // a new level counts from 0
    game().advance(0.5);
    EXPECT_EQ(control().GetPlayTime(false), 0);
}

}  // namespace
}  // namespace sdktest
