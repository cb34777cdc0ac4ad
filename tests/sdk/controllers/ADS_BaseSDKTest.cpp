/*
 * Checks how starting an ad provider moves the waiting counters in CommonData that decide when the
 * next ad request may open. The fixture installs a test provider in a fresh AdsController; each
 * test sets the shared counters, calls InitAds and advances game time. One second later a closed
 * request gains one count, and it opens when the count reaches repetitiontime.
 */
#include "framework/language/CommonData.h"
#include "sdk/controllers/AdsController.h"
#include "sdk/testads/ADS_TestSDK.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// A provider's start paces the advertisement requests through the common data.
class AdsPacingTest : public SdkFixture {
protected:
    AdsPacingTest() {
        // The controller is a singleton, so any instance left by an earlier test is dropped before
        // the provider goes in.
        TZ::AdsController::SetInstance(nullptr);
        auto sdk = std::make_unique<ADS_TestSDK>();
        // The raw pointer is taken before the move empties sdk. The controller owns the provider,
        // so the pointer holds only until the destructor resets the instance.
        provider = sdk.get();
        TZ::AdsController::Instance().Init(std::move(sdk));
    }
    ~AdsPacingTest() override { TZ::AdsController::SetInstance(nullptr); }
    ADS_TestSDK* provider = nullptr;
};

TEST_F(AdsPacingTest, StartingTheProviderCountsOneSecondOnceAndReopensADueRequest) {
    auto& common = TZ::CommonData::Instance();
    // With a repetition time of 2, the rewarded count goes from 1 to 2, opens its request and
    // returns to 0; the insert count goes from 0 to 1 and stays closed.
    common.repetitiontime = 2;
    common.adsrequire = false;
    common.adstime = 1;
    common.insertrequire = false;
    common.inserttime = 0;

    provider->InitAds();
    game().advance(0.5);
    EXPECT_FALSE(common.adsrequire) << "not before the second is up";
    EXPECT_EQ(common.adstime, 1);

    game().advance(1);
    EXPECT_TRUE(common.adsrequire) << "rewarded pause reached the repetition time";
    EXPECT_EQ(common.adstime, 0);
    EXPECT_FALSE(common.insertrequire);
    EXPECT_EQ(common.inserttime, 1);

    game().advance(5);
    EXPECT_EQ(common.inserttime, 1) << "one step, not a repeat";
    EXPECT_FALSE(common.insertrequire);
}

TEST_F(AdsPacingTest, AnOpenRequestIsNotCounted) {
    // CommonData is shared between tests, so every field the pacing reads is set here again.
    auto& common = TZ::CommonData::Instance();
    common.repetitiontime = 2;
    common.adsrequire = true;
    common.adstime = 0;
    common.insertrequire = true;
    common.inserttime = 0;

    provider->InitAds();
    game().advance(2);
    EXPECT_EQ(common.adstime, 0);
    EXPECT_EQ(common.inserttime, 0);
}

}  // namespace
}  // namespace sdktest
