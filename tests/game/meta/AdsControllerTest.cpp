// The framework's advertising path in a started game: the one queued reward
// delivered on the launcher's frame, and the bookkeeping kept in step.
#include <gtest/gtest.h>

#include "framework/save/TZ_GameData.h"
#include "game/dress/GameData.h"
#include "game/meta/ShopData.h"
#include "sdk/controllers/AdsController.h"
#include "tests/game/dress/GameFixture.h"

namespace {

class AdsControllerTest : public dress_test::GameFixture {
protected:
    static TZ::AdsController& ads() { return TZ::AdsController::Instance(); }
};

TEST_F(AdsControllerTest, OnlyTheLastRewardCallbackRunsOnTheNextFrameAndHoldsInterstitials) {
    auto& h = Boot();
    int first = 0, second = 0;
    ads().SetRewardVideoCallBack([&] { ++first; });
    ads().SetRewardVideoCallBack([&] { ++second; });
    GameData::GetInstance().insertTime = 0;
    GameData::GetInstance().insertCanShow = true;
    ads().isRewardCom = true;  // as a provider thread would
    EXPECT_EQ(second, 0);
    h.step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(GameData::GetInstance().isRewardAdsCom);
    EXPECT_FALSE(GameData::GetInstance().insertCanShow);
    EXPECT_EQ(GameData::GetInstance().insertTime, 45);
    h.step();
    EXPECT_EQ(second, 1);  // delivered once
}

TEST_F(AdsControllerTest, AClosedInterstitialIsCountedInTheStoreAndTheShop) {
    Boot();
    const int before = TZ::GameData::Instance().IntsertAdsNum();
    ads().OnCloseInterVideo();
    ads().PlayInsertSucceed("", false);
    EXPECT_EQ(TZ::GameData::Instance().IntsertAdsNum(), before + 1);
    EXPECT_EQ(ShopData::GetInstance().dailyInterADNum, 1);
    EXPECT_EQ(GameData::GetInstance().insertTime, 45);
}

}  // namespace
