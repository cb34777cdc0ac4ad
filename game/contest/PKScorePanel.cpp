/*
 * Plays the score reveal as a chain of tween sequences and then opens the result panel. Inited
 * finds the nodes, dresses both characters and records one sequence per side; when the player's
 * ends, control passes through PetStep and BonusStep to WinnerStep, and a step with nothing to
 * show calls the next one directly. Side::scoreNum is raised while a sequence is recorded, not
 * while it plays, so code reading it gets the recorded end value rather than the number on screen.
 * The scores come from PKData and must be worked out before Inited runs.
 */
#include "game/contest/PKScorePanel.h"

#include <string>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "game/contest/PKCharacters.h"
#include "game/contest/PKData.h"
#include "game/contest/PKPet.h"
#include "game/contest/PKRevealSteps.h"
#include "game/contest/PKProfile.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetItem.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

// The string is the name PKWaitPanel passes to Open, so the two must change together.
QUEN_REGISTER_PANEL(PKScorePanel, "PKScorePanel");

namespace {

// These durations are in seconds.
constexpr float kMarkerIn = 0.3f;
constexpr float kFly = 1;
constexpr float kStarIn = 0.2f;
constexpr float kWinnerWait = 2;

using ViewParts::Show;

}  // namespace

void PKScorePanel::OnInit() {
    PanelPath = AssetPath::PKScorePanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

// Without the side's root the references stay empty, and BuildReveal then stops after creating an
// empty sequence.
void PKScorePanel::FindSide(Side& side, engine::Node* ban, const char* sliderName) {
    if (!ban) return;
    side.bodyPanel = ban->Find("BodyPanel");
    side.bodyPoint = ban->Find("BodyPoint");
    side.clickPoint = ban->Find("BodyPoint/click");
    side.slider = ViewParts::At<engine::Slider>(ban, std::string("BodyPoint/") + sliderName);
    side.score = ViewParts::At<engine::Text>(ban, "BodyPoint/Text");
    side.win = ban->Find("BodyPoint/win");
    side.bonus = ban->Find("BounsBan");
}

void PKScorePanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    engine::Node* playerBan = view ? view->Find("bg/PlayerBan") : nullptr;
    engine::Node* npcBan = view ? view->Find("bg/NPCBan") : nullptr;
    FindSide(player, playerBan, "PlayerSlider");
    FindSide(npc, npcBan, "NPCSlider");
    PetNode = view ? view->Find("bg/PlayerBan/BodyPoint/PetNode") : nullptr;
    PetPoint = view ? view->Find("bg/PlayerBan/BodyPoint/PetPoint") : nullptr;
    PetScoreText = ViewParts::At<engine::Text>(view, "bg/PlayerBan/BodyPoint/PetPoint/Text");
    PKData& pk = PKData::Instance();

    // 1. Characters.
    playerSpine = PKCharacters::Dressed(player.bodyPanel.get(), pk.PlayBodyData);
    NPCSpine = PKCharacters::Dressed(npc.bodyPanel.get(), pk.NPCBodyData);
    PKCharacters::PlayWithIdle(playerSpine, pk.playerAniName);
    PKCharacters::PlayWithIdle(NPCSpine, pk.npcAniName);

    // 2. Heads, names, totals, bonuses; both reveals run side by side.
    PKViews::ShowHead(ViewParts::At<engine::Image>(view, "bg/PlayerBan/nameBan/spr"), PKProfile::PlayerHeadID());
    PKViews::ShowHead(ViewParts::At<engine::Image>(view, "bg/NPCBan/nameBan/spr"), pk.NPCHeadID);
    PKViews::SetText(ViewParts::At<engine::Text>(view, "bg/PlayerBan/nameBan/Text"), PKProfile::PlayerName());
    PKViews::SetText(ViewParts::At<engine::Text>(view, "bg/NPCBan/nameBan/Text"), pk.NPCBodyData.RoleName);
    PKViews::SetText(player.score.get(), "0");
    PKViews::SetText(npc.score.get(), "0");
    PKViews::SetText(ViewParts::At<engine::Text>(view, "bg/PlayerBan/BounsBan/star/Text"), std::to_string(pk.PlayerBonus));
    PKViews::SetText(ViewParts::At<engine::Text>(view, "bg/NPCBan/BounsBan/star/Text"), std::to_string(pk.NPCBonus));
    // 5. (before the reveal reads them) the sliders' starting shares.
    if (auto* s = player.slider.get()) s->SetValueWithoutNotify(0.6f);
    if (auto* s = npc.slider.get()) s->SetValueWithoutNotify(0.5f);
    BuildReveal(player, pk.PlayerScoreList, true);
    BuildReveal(npc, pk.NPCScoreList, false);

    // 3. Comments.
    columns.Build(view ? view->Find("bg/DialogView/dialogPanel") : nullptr,
                  view ? view->Find("bg/DialogView/dialogPanel2") : nullptr);

    // 4. A pet out stands beside the player; the characters make room.
    if (PKPet::IsOut()) {
        PetItem = PKPet::ShowView(PetNode.get());
        for (Side* side : {&player, &npc})
            if (engine::Node* body = side->bodyPanel.get()) body->SetLocalScale({0.7f, 0.7f, 0});
        // PetPoint is a child of the player's BodyPoint, so the pet's world position is converted
        // into that node's space before it is set as a local position. If no pet view was made,
        // PetNode's own place is used.
        engine::Node* space = player.bodyPoint.get();
        engine::Node* pet = PetItem ? PetItem->Transform.get() : PetNode.get();
        if (pet && PetPoint && space) {
            const engine::Vec3 world = pet->position();
            const engine::Vec2 local = space->InverseTransformPoint({world.x, world.y});
            PetPoint->SetLocalPosition({local.x, local.y, 0});
        }
    }
}

void PKScorePanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    MusicManager::Instance().PlayMusic(PKData::Instance().GetPkBgm(), true);
}

void PKScorePanel::OnDestroy() {
    // Side::light holds the latest sequence of a side, because PetStep and BonusStep replace it;
    // killing it here keeps a running step from working on a panel that is being torn down.
    columns.Kill();
    for (Side* side : {&player, &npc})
        if (side->light) side->light->Kill();
    if (PetItem) PetItem->OnDestroy();
    PetItem.reset();
    TZ::PanelBase::OnDestroy();
}

// Both sliders are aimed again even when one total changed, because each shows a share of the sum.
// The totals are read at the time of the call, so add to scoreNum first.
void PKScorePanel::SliderStep(const tween::SequencePtr& seq) {
    PKRevealSteps::SliderStep(seq, player.slider.get(), npc.slider.get(), player.scoreNum, npc.scoreNum);
}

// Records one round per score group: the marker grows while the light moves to it, the light flies
// to the total, then sliders and number follow. Groups of 100 and 30 give rounds that count to 100
// and then to 130. A list longer than kGroups is cut off, a shorter one gives fewer rounds.
void PKScorePanel::BuildReveal(Side& side, const std::vector<int>& groups, bool playerSide) {
    engine::Node* point = side.bodyPoint.get();
    engine::Node* light = side.clickPoint.get();
    engine::Node* total = side.score ? side.score->node() : nullptr;
    side.light = tween::Sequence::Create();
    if (!point || !light || !total) return;
    // The callbacks run long after this method has returned, so they hold a Ref and test it each
    // time instead of keeping the raw pointer.
    const engine::Ref<engine::Node> lightRef(light);
    const auto show = [lightRef](bool on) {
        return [lightRef, on] {
            if (engine::Node* n = lightRef.get()) n->SetActive(on);
        };
    };
    for (int i = 0; i < kGroups && i < static_cast<int>(groups.size()); ++i) {
        engine::Node* marker = point->Find("point" + std::to_string(i));
        // Added even when the marker is missing, so a gap in the view costs an animation but not
        // the points.
        side.scoreNum += groups[i];
        if (marker) {
            side.light->Append(tween::DOScale(marker, 1.f, kMarkerIn))
                ->Join(tween::DOAnchorPos(light, marker->anchoredPosition(), kMarkerIn));
        }
        // The light is switched on only once it has reached the marker. It was switched off at the
        // end of the round before, so its way back from the total is not seen.
        side.light->AppendCallback(show(true))
            ->Append(tween::DOAnchorPos(light, total->anchoredPosition(), kFly)->SetEase(tween::Ease::Flash));
        // Joined to the one-second flight, so the marker shrinks during the first 0.3 s of it.
        if (marker) side.light->Join(tween::DOScale(marker, 0.f, kMarkerIn));
        side.light->AppendCallback(show(false));
        SliderStep(side.light);
        PKRevealSteps::NumberStep(side.light, side.score.get(), groups[i], side.scoreNum);
    }
    // Just one side may carry the chain on; with a callback on both, PetStep would run twice.
    if (playerSide) {
        engine::Ref<PKScorePanel> self(this);
        side.light->OnComplete([self] {
            if (auto* panel = self.get()) panel->PetStep();
        });
    }
}

// Shows the two gifts that change a score; for another gift, or when the light or PetPoint is
// missing, it goes straight on to the bonuses. The points were already worked out in PKData, so
// this step only displays them.
void PKScorePanel::PetStep() {
    const PetGiftType gift = PKPet::CurrentGift();
    engine::Node* light = player.clickPoint.get();
    engine::Node* point = PetPoint.get();
    if ((gift != PetGiftType::PKAddScore && gift != PetGiftType::PKDecreaseNpcScore) || !light || !point) {
        BonusStep();
        return;
    }
    if (PetItem) PetItem->TriggerGift();
    const PKData& pk = PKData::Instance();
    const engine::Ref<engine::Node> lightRef(light);
    // Stored on the player's side even when the opponent's total changes, because the light and
    // PetPoint that move are the player's. OnDestroy reaches the sequence through this field.
    player.light = tween::Sequence::Create();
    auto& seq = player.light;
    seq->Append(tween::DOScale(point, 1.f, kMarkerIn))
        ->Join(tween::DOAnchorPos(light, point->anchoredPosition(), kMarkerIn))
        ->AppendCallback([lightRef] {
            if (engine::Node* n = lightRef.get()) n->SetActive(true);
        });
    Side* side = &player;
    int added = 0;
    if (gift == PetGiftType::PKAddScore) {
        added = pk.PlayerAddScore;
        PKViews::SetText(PetScoreText.get(), "+" + std::to_string(added));
        engine::Node* total = player.score ? player.score->node() : nullptr;
        const engine::Vec2 to = total ? total->anchoredPosition() : point->anchoredPosition();
        seq->Append(tween::DOAnchorPos(light, to, kFly)->SetEase(tween::Ease::Flash))
            ->Join(tween::DOAnchorPos(point, to, kFly)->SetEase(tween::Ease::Flash));
    } else {
        side = &npc;
        added = pk.NPCAddScore;
        // No sign is added here: NPCAddScore is stored as the negated gift, so a gift of 30
        // already reads "-30".
        PKViews::SetText(PetScoreText.get(), std::to_string(added));
        engine::Node* total = npc.score ? npc.score->node() : nullptr;
        engine::Node* space = player.bodyPoint.get();
        engine::Vec2 v = point->anchoredPosition();
        if (total && space) {
            // The opponent's total lies under another parent, so its world position is brought
            // into the space where the light and PetPoint move.
            const engine::Vec3 world = total->position();
            v = space->InverseTransformPoint({world.x, world.y});
        }
        // Different easings on x and y bend the flight into a curve: x is fast at first, y catches
        // up late. It stops 100 units below the total's y and rests there for a second before
        // PetPoint shrinks.
        seq->Append(tween::DOLocalMoveX(light, v.x, kFly)->SetEase(tween::Ease::OutCirc))
            ->Join(tween::DOLocalMoveY(light, v.y - 100, kFly)->SetEase(tween::Ease::InCirc))
            ->Join(tween::DOLocalMoveX(point, v.x, kFly)->SetEase(tween::Ease::OutCirc))
            ->Join(tween::DOLocalMoveY(point, v.y - 100, kFly)->SetEase(tween::Ease::InCirc))
            ->AppendInterval(1);
    }
    // Raised before the steps below read it. For the opponent `added` is negative and the number
    // counts down: 200 with -30 shows 193, 186, 179, 170.
    side->scoreNum += added;
    seq->Append(tween::DOScale(point, 0.f, 0.1f))->AppendCallback([lightRef] {
        if (engine::Node* n = lightRef.get()) n->SetActive(false);
    });
    SliderStep(seq);
    PKRevealSteps::NumberStep(seq, side->score.get(), added, side->scoreNum);
    engine::Ref<PKScorePanel> self(this);
    seq->OnComplete([self] {
        if (auto* panel = self.get()) panel->BonusStep();
    });
}

void PKScorePanel::BonusStep() {
    const PKData& pk = PKData::Instance();
    // Without a bonus no sequence is made, so there would be no completion to start WinnerStep.
    if (pk.PlayerBonus == 0 && pk.NPCBonus == 0) {
        WinnerStep();
        return;
    }
    // A side with bonus 0 is skipped below and gets no new sequence, so the completion has to hang
    // on a side that has one: bonuses 0 and 10 pick the opponent. Using a single side also keeps
    // WinnerStep from running twice.
    Side* last = pk.PlayerBonus != 0 ? &player : &npc;
    for (auto [side, bonus] : {std::pair{&player, pk.PlayerBonus}, std::pair{&npc, pk.NPCBonus}}) {
        if (bonus == 0) continue;
        side->light = tween::Sequence::Create();
        engine::Node* star = side->bonus.get();
        engine::Node* light = side->clickPoint.get();
        engine::Node* total = side->score ? side->score->node() : nullptr;
        if (star) {
            star->SetActive(true);
            if (auto* animator = star->GetComponent<engine::Animator>()) animator->SetEnabled(true);
            side->light->Append(tween::DOScaleX(star, 1, kStarIn));
        }
        side->scoreNum += bonus;
        if (light && star) {
            // The star is not under BodyPoint, so the light is placed by world position. This
            // happens at once, not as part of the sequence.
            light->SetPosition(star->position());
            light->SetActive(true);
        }
        if (light && total) {
            const engine::Ref<engine::Node> lightRef(light);
            // This pause follows the star's growth, so with a star present the light leaves after
            // 0.2 + 0.2 = 0.4 s.
            side->light->AppendInterval(kStarIn)
                ->Append(tween::DOAnchorPos(light, total->anchoredPosition(), kFly)->SetEase(tween::Ease::Flash))
                ->AppendCallback([lightRef] {
                    if (engine::Node* n = lightRef.get()) n->SetActive(false);
                });
        }
        SliderStep(side->light);
        PKRevealSteps::NumberStep(side->light, side->score.get(), bonus, side->scoreNum);
    }
    engine::Ref<PKScorePanel> self(this);
    last->light->OnComplete([self] {
        if (auto* panel = self.get()) panel->WinnerStep();
    });
    MusicManager::Instance().PlaySound("bonus");
}

// The mark follows isPlayerWin, decided when the outfits were scored; the totals counted up on
// screen have no say in it.
void PKScorePanel::WinnerStep() {
    Show(PKData::Instance().isPlayerWin ? player.win : npc.win, true);
    MusicManager::Instance().PlaySound("winner");
    engine::Ref<PKScorePanel> self(this);
    // The timer is tied to the panel's own view, and the panel is checked again when it fires, so
    // a panel already gone does not open the result screen.
    PKViews::After(panelTransform.get(), kWinnerWait, [self] {
        auto* panel = self.get();
        if (!panel) return;
        panel->Close();
        TZ::PanelController::Instance().Open("PKEndPanel");
    });
}
