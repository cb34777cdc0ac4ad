// The pet on screen: its idle timer, taps, the gift animation and its lines.
#include <gtest/gtest.h>

#include "framework/utils/Tools.h"
#include "game/meta/GuideData.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

// Mochi (pet 1): idle "idle", actions jump, wave, spin (about 1 s, 1 s,
// 0.8 s), lines 14101-14103, sounds pet_cat1-3, gift "cheer" (not an action).
class PetView : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        BootContest();
        pet = PetItem::Create(game->find("CanvasRoot/Canvas"), *PetManager::GetInstance().GetPetData(1), true, true, true);
        ASSERT_TRUE(pet->Transform);
        ASSERT_TRUE(pet->spine && pet->spine->IsValid());
    }
    void TearDown() override {
        pet->OnDestroy();
        pet.reset();
        ContestFixture::TearDown();
    }
    std::string Playing() const {
        auto entry = pet->spine->animationState()->GetCurrent(0);
        return entry && entry->animation ? entry->animation->name : "";
    }
    static std::string PetSound() {
        auto& source = MusicManager::Instance().PetSound;
        return source && source->clip ? source->clip->name : "";
    }
    std::string Line() const { return pet->dialogText->text(); }
    std::shared_ptr<PetItem> pet;
};

TEST_F(PetView, EveryTenSecondsOfIdlingThePetPlaysItsNextActionInTurn) {
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(pet->Transform->anchoredPosition().x, -330);  // from Pos
    game->advance(9.9);
    EXPECT_EQ(Playing(), "idle");
    game->advance(0.2);
    EXPECT_EQ(Playing(), "jump");
    EXPECT_EQ(PetSound(), "pet_cat1");
    EXPECT_EQ(Line(), TZ::Tools::GetLanguage(14101));
    game->advance(1.1);  // the jump ends near 11 s: idle again, and the timer restarts
    EXPECT_EQ(Playing(), "idle");
    game->advance(9.6);
    EXPECT_EQ(Playing(), "idle");
    game->advance(0.3);
    EXPECT_EQ(Playing(), "wave");
    EXPECT_EQ(PetSound(), "pet_cat2");
    game->advance(1.1 + 10.1);
    EXPECT_EQ(Playing(), "spin");
    game->advance(0.9 + 10.1);
    EXPECT_EQ(Playing(), "jump");  // back to the first action
}

TEST_F(PetView, ATapPlaysTheNextActionAtOnceAndHidesTheHintHand) {
    pet->GuideClickPet();
    EXPECT_TRUE(pet->hand->activeSelf());
    game->advance(3);
    pet->OnPetItemClick();
    EXPECT_EQ(Playing(), "jump");
    EXPECT_FALSE(pet->hand->activeSelf());
    EXPECT_TRUE(GuideData::GetInstance().GetShowGuide(GuideType::ClickPet));
    game->advance(0.5);
    pet->OnPetItemClick();  // during an action: the next one, no waiting
    EXPECT_EQ(Playing(), "wave");
    game->advance(1.1 + 9.5);
    EXPECT_EQ(Playing(), "idle");  // the timer counts from the return to idle
}

TEST_F(PetView, TheSpeechBubblePopsUpAndClosesAfterThreeSeconds) {
    pet->NextAnimation();
    game->advance(0.3);
    EXPECT_EQ(pet->dialog->localScale().y, -1);  // the template draws it upside down
    game->advance(3.3);
    EXPECT_EQ(pet->dialog->localScale().x, 0);
}

TEST_F(PetView, TheGiftAnimationPlaysWithTheFirstSoundWhenItIsNoAction) {
    pet->TriggerGift();
    EXPECT_EQ(Playing(), "cheer");
    EXPECT_EQ(PetSound(), "pet_cat1");
    game->advance(1);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(PetView, ThePetSaysItsWinOrLossLine) {
    pk().isPlayerWin = true;
    pet->ShowPKResultDialog();
    EXPECT_EQ(Line(), TZ::Tools::GetLanguage(14104));
    pk().isPlayerWin = false;
    pet->ShowPKResultDialog();
    EXPECT_EQ(Line(), TZ::Tools::GetLanguage(14105));
    game->advance(0.3);
    EXPECT_EQ(pet->dialog->localScale().y, -1);
}

}  // namespace
}  // namespace contest_test
