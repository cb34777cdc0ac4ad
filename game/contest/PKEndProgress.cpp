// The result screen's two bars (growth "suit" progress and special-scene
// unlock progress) and the gift pop-ups they lead to.
#include <algorithm>
#include <string>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/PKData.h"
#include "game/contest/PKEndPanel.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/SuitRewardType.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr const char* kSceneProgressKey = "Orvik_PKUnlockSceneProgress";
constexpr int kSceneTip = 14032;
constexpr float kBarDelay = 1;
constexpr float kBarMove = 0.5f;
constexpr float kTextType = 1;
constexpr float kPieceType = 0.1f;
constexpr float kGiftWait = 0.5f;

// A max of zero or less gives an empty bar instead of a division by zero, and the clamp stops an
// overshoot at full: 50 of 200 gives 0.25, 230 of 200 gives 1. The casts keep integer division
// from cutting the fraction to 0.
float Fill(int cur, int max) {
    if (max <= 0) return 0;
    return std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.f, 1.f);
}

std::string Fraction(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }

engine::Image* BarFill(engine::Node* node) { return ViewParts::At<engine::Image>(node, "bg/pro"); }
engine::Node* BarMarker(engine::Node* node) { return node ? node->Find("bg/pro/Ani") : nullptr; }
engine::Text* BarText(engine::Node* node) { return ViewParts::At<engine::Text>(node, "bg/ProgressTxt"); }

// Puts the bar at `cur` of `max` at once.
void SetBar(engine::Node* node, int cur, int max) {
    const float fill = Fill(cur, max);
    if (auto* image = BarFill(node)) image->SetFillAmount(fill);
    // The offset is measured from the bar's middle: at a width of 504, a fill of 0.25 puts the
    // marker at -126 and a full bar puts it at 252. Its height is kept.
    if (auto* marker = BarMarker(node)) marker->SetAnchoredPosition({(fill - 0.5f) * PKEndPanel::kBarWidth, marker->anchoredPosition().y});
    PKViews::SetText(BarText(node), Fraction(cur, max));
}

// A panel that is still opening counts as open; otherwise a wait for its closing could end before
// it had appeared.
bool IsOpen(const std::string& name) {
    const auto& panels = TZ::PanelController::Instance();
    return panels.Find(name) || panels.IsOpening(name);
}

}  // namespace

// Hearts count from the last growth stage reached: with stages at 100 and 300 and 150 hearts
// owned, the bar reads 50/200. ShowProgress adds the claimed hearts on top of this value, so it
// has to be taken before they are paid, or they would count twice.
void PKEndPanel::SetupSuitProgress() {
    const GrowthData& growth = GrowthData::Instance();
    const int last = growth.GetLastGrowthTotalLikes();
    const int target = growth.GetTargetGrowthTotalLikes();
    curSuitProgress = CurrencyData::Instance().heartNum - last;
    maxSuitProgress = target - last;
    SuitRewardId = growth.GetTargetGrowthID();
    SetBar(SuitNode.get(), curSuitProgress, maxSuitProgress);
    // Every growth stage reached: no target, no bar.
    if (engine::Node* node = SuitNode.get()) node->SetActive(SuitRewardId != 0 && maxSuitProgress > 0);
}

// Finds the scene in progress by taking the times of each finished scene off one running total.
// With times of 3 and 5 and a saved total of 7, the 3 comes off, 4 remain and the second scene
// shows 4/5. A call that finds a scene raises the saved total by one, so a second call for the
// same contest would count it again. When the times or the ids run out, sceneId stays 0 and
// nothing is saved.
void PKEndPanel::SetupSceneProgress() {
    const DressData& dress = DressData::Instance();
    const std::vector<int> times = IdList::ParseInts(dress.GlobalParam("PkEnd_UnlockScene_Times"));
    const std::vector<int> ids = IdList::ParseInts(dress.GlobalParam("PkEnd_UnlockScene_ID"));
    auto& save = TZ::LocalDataManager::Instance();
    const int a = save.ReadGlobleData(kSceneProgressKey, 0);
    int b = a;
    sceneId = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        const int c = times[i];
        if (b >= c) {
            b -= c;
            continue;
        }
        if (i >= ids.size()) break;
        maxSceneProgress = c;
        curSceneProgress = b;
        sceneId = ids[i];
        SetBar(SceneNode.get(), curSceneProgress, maxSceneProgress);
        PKViews::ShowSingle(ViewParts::At<engine::Image>(SceneNode.get(), "Icon"), "scene_icon" + std::to_string(sceneId));
        PKViews::SetLanguage(ViewParts::At<engine::Text>(SceneNode.get(), "tip/TipTxt"), kSceneTip);
        save.SaveGlobleData(kSceneProgressKey, a + 1);
        // The unlock is decided here, with this contest included, and does not depend on the
        // player staying for the animation. The bar still shows the old count; in the example
        // above, 4 + 1 reaches 5 and unlocks the scene.
        if (b + 1 >= c) PKData::Instance().UnlockScene(sceneId);
        return;
    }
}

void PKEndPanel::AnimateBar(engine::Node* node, int cur, int max, float delay) {
    const float fill = Fill(cur, max);
    auto seq = tween::Sequence::Create();
    seq->AppendInterval(delay);
    if (auto* image = BarFill(node)) seq->Append(tween::DOFillAmount(image, fill, kBarMove));
    // Join starts the marker together with the fill. With a delay of 1 both move from 1 s to 1.5
    // s, and the sound starts at 1 s with them.
    if (auto* marker = BarMarker(node)) seq->Join(tween::DOAnchorPosX(marker, (fill - 0.5f) * kBarWidth, kBarMove));
    seq->InsertCallback(delay, [] { MusicManager::Instance().PlaySound("pkPro"); });
}

void PKEndPanel::ShowProgress() {
    if (engine::Node* node = ProgressNode.get()) node->SetActive(true);
    engine::Ref<PKEndPanel> self(this);
    if (sceneId > 0) {
        sceneProgressComplete = false;
        if (engine::Node* node = SceneNode.get()) node->SetActive(true);
        // Catches up with the count that SetupSceneProgress has already saved; this step itself
        // saves nothing.
        curSceneProgress += 1;
        AnimateBar(SceneNode.get(), curSceneProgress, maxSceneProgress, kBarDelay);
        // GiftSequence waits for sceneProgressComplete, so without a text, and thus without a
        // tween to report its end, the flag is set at once.
        if (auto* text = BarText(SceneNode.get()))
            tween::DOText(text, Fraction(curSceneProgress, maxSceneProgress), kTextType)->SetEase(tween::Ease::Flash)->OnComplete([self] {
                if (auto* panel = self.get()) panel->sceneProgressComplete = true;
            });
        else sceneProgressComplete = true;
    }
    if (PKData::Instance().isPlayerWin) {
        suitProgressComplete = false;
        // The hearts were paid with the claim: the count rolls up to them.
        const std::vector<int> pieces = CurrencyData::CutPieces(CurrencyData::Instance().heartNum - heartsBefore_, true);
        GardenTools::Instance().PlayTextRoll(HeartTxt.get(), pieces, kPieceType, heartsBefore_);
        auto typing = tween::Sequence::Create();
        engine::Text* text = BarText(SuitNode.get());
        if (text) typing->Append(tween::DOText(text, Fraction(curSuitProgress, maxSuitProgress), kTextType)->SetEase(tween::Ease::Flash));
        for (int piece : pieces) {
            // The text is not clamped: from 50/200, pieces adding up to 180 end at 230/200 while
            // the bar stops at full. The sum left after the loop is both the target of the bar
            // below and the value GiftSequence tests for the reward.
            curSuitProgress += piece;
            if (text) typing->Append(tween::DOText(text, Fraction(curSuitProgress, maxSuitProgress), kPieceType)->SetEase(tween::Ease::Flash));
        }
        typing->OnComplete([self] {
            if (auto* panel = self.get()) panel->suitProgressComplete = true;
        });
        AnimateBar(SuitNode.get(), curSuitProgress, maxSuitProgress, kBarDelay);
    }
    if (auto* gift = GiftSpine.get())
        if (auto* state = gift->animationState()) state->SetAnimation(0, "idle1", true);
    // Started last, after the completion flags were reset and the final counts set, because the
    // routine waits on the former and compares the latter.
    StartRoutine(GiftSequence());
}

// Outside the coroutines: the gift's completion callback is made here.
bool PKEndPanel::PlayGiftOpen() {
    // Cleared before each opening, so that the second gift of one screen waits for its own
    // animation and not for the first one's result.
    giftOpened_ = false;
    auto* gift = GiftSpine.get();
    auto* state = gift ? gift->animationState() : nullptr;
    if (!state) return false;
    if (auto* body = gift->skeleton()) body->SetToSetupPose();
    state->ClearTracks();
    auto entry = state->SetAnimation(0, "idle2", false);
    if (!entry) return false;
    engine::Ref<PKEndPanel> self(this);
    entry->onComplete = [self](skeleton::TrackEntry&) {
        if (auto* panel = self.get()) panel->giftOpened_ = true;
    };
    return true;
}

engine::Routine PKEndPanel::OpenGift() {
    co_await engine::Seconds(kGiftWait);
    MusicManager::Instance().PlaySound("openBox");
    // When the animation could not start, nothing would set giftOpened_ and the wait below would
    // not end, so the routine returns and the caller goes straight on to its pop-up.
    if (!PlayGiftOpen()) co_return;
    co_await engine::Until([this] { return giftOpened_; });
}

// Handles the growth gift first and the scene gift second. Each waits for its progress text to
// finish, and the scene part starts only once the growth pop-up has closed, so the two share one
// gift skeleton in turn. After a loss the growth part is skipped, since ShowProgress runs no
// growth tween then.
engine::Routine PKEndPanel::GiftSequence() {
    auto loopIdle = [this] {
        if (auto* gift = GiftSpine.get())
            if (auto* state = gift->animationState()) state->SetAnimation(0, "idle1", true);
    };
    if (PKData::Instance().isPlayerWin) {
        co_await engine::Until([this] { return suitProgressComplete; });
        if (SuitRewardId != 0 && curSuitProgress >= maxSuitProgress) {
            co_await OpenGift();
            const GrowupJsonObject* row = GrowthData::Instance().GetGrowupForID(SuitRewardId);
            TZ::PanelParams para{SuitRewardType::Growth};
            if (row) para.emplace_back(*row);
            TZ::PanelController::Instance().Open("GrowthRewardPanel", para);
            co_await engine::Until([] { return !IsOpen("GrowthRewardPanel"); });
        }
    }
    // Without a scene bar ShowProgress does not set sceneProgressComplete, so the routine has to
    // leave before waiting for it.
    if (sceneId <= 0) {
        loopIdle();
        co_return;
    }
    co_await engine::Until([this] { return sceneProgressComplete; });
    if (curSceneProgress < maxSceneProgress) {
        loopIdle();
        co_return;
    }
    co_await OpenGift();
    TZ::PanelController::Instance().Open("PKNewScenePanel", {sceneId});
    co_await engine::Until([] { return !IsOpen("PKNewScenePanel"); });
    loopIdle();
}
