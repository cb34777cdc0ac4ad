/*
 * Runs the contest's result screen: it shows the outcome, sweeps a needle over gold multipliers,
 * pays the reward and leads on to the next contest or home. Inited reads the result from PKData,
 * so the scores must still be there when the panel opens; Teardown clears them. A button press
 * pays the plain gold before anything is animated, then PayReward starts the text rolls that end
 * in PayHearts. The flags plainPaid_, paid, rolledUp_ and tornDown_ each let their step through
 * once, since presses, video and callbacks can overlap.
 */
#include "game/contest/PKEndPanel.h"

#include <string>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Saturating.h"
#include "game/contest/ContestMath.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKCharacters.h"
#include "game/contest/PKData.h"
#include "game/contest/PKPet.h"
#include "game/contest/PKProfile.h"
#include "game/contest/PKRoulette.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/GameData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GuideData.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetItem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

QUEN_REGISTER_PANEL(PKEndPanel, "PKEndPanel");

namespace {

constexpr int kWinTitle = 10044;
constexpr int kLoseTitle = 10045;
constexpr int kReturnText = 13003;
constexpr int kAgainText = 13004;
constexpr float kArrowLeg = 1;
constexpr float kNoButtonAfter = 2;
constexpr float kRollStep = 0.1f;

using ViewParts::Show;

void AddLocalY(engine::Node* node, float dy) {
    if (!node) return;
    engine::Vec3 p = node->localPosition();
    node->SetLocalPosition({p.x, p.y + dy, p.z});
}

}  // namespace

void PKEndPanel::OnInit() {
    PanelPath = AssetPath::PKEndPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

void PKEndPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    auto find = [view](const char* path) { return view ? view->Find(path) : nullptr; };
    winBan = find("bg/winBan");
    loseBan = find("bg/loseBan");
    arrow = find("bg/GoldBan/Roulette/Panel/arrow");
    TextBan = find("bg/GoldBan/Roulette/Panel");
    bodyPanel = find("bg/BodyPanel");
    petNode = find("bg/PetNode");
    goldText = ViewParts::At<engine::Text>(view, "bg/goldbg/Text");
    heartText = ViewParts::At<engine::Text>(view, "bg/GoldBan/heartbg/Text");
    goldBtnText = ViewParts::At<engine::Text>(view, "bg/GoldBan/goldBtn/gold/Text");
    goldflagText = ViewParts::At<engine::Text>(view, "bg/GoldBan/goldBtn/ad/Text");
    playerGoldText = ViewParts::At<engine::Text>(view, "bg/goldBtn/Text");
    playerGoldIcon = find("bg/goldBtn/Image");
    ProgressNode = find("bg/Progress");
    SuitNode = find("bg/Progress/List/Suit");
    SceneNode = find("bg/Progress/List/Scene");
    GiftSpine = ViewParts::At<skeleton::SkeletonGraphic>(view, "bg/Progress/Gift");
    HeartTxt = ViewParts::At<engine::Text>(view, "bg/Progress/heartBtn/Text");

    // 1. The gold a reward pop-up pays lands here too.
    TZ::EventCenter::AddListener(EventType::PKReceiveGold, this, &PKEndPanel::RollQueuedGold);
    // Gold paid on top of this screen (a growth reward) shows at once.
    TZ::EventCenter::AddListener(EventType::UpdateGoldText, this, &PKEndPanel::ShowOwnedGold);
    ShowOwnedGold();
    // Handlers go through a Ref instead of this, because a click, timer, tween or video may report
    // after the panel is gone; get() then yields null and nothing happens.
    engine::Ref<PKEndPanel> self(this);
    auto on = [self](void (PKEndPanel::*fn)()) {
        return [self, fn] {
            if (auto* panel = self.get()) (panel->*fn)();
        };
    };
    goldBtn = PKViews::Hook(view, "bg/GoldBan/goldBtn", on(&PKEndPanel::GoldVideoHandle));
    noBtn = PKViews::Hook(view, "bg/GoldBan/noBtn", on(&PKEndPanel::NoHandle));
    PKViews::Hook(view, "bg/Progress/ReturnBtn", on(&PKEndPanel::ReturnHandle));
    PKViews::Hook(view, "bg/Progress/AgainBtn", on(&PKEndPanel::AgainHandle));

    // 2. The player's character.
    const PKData& pk = PKData::Instance();
    // The character has to exist before ShowResult, which plays its win or loss animation.
    playerSpine = PKCharacters::Dressed(bodyPanel.get(), pk.PlayBodyData);

    // 3. The pet out says its win or loss line.
    PetItem = PKPet::ShowView(petNode.get());
    if (PetItem) PetItem->ShowPKResultDialog();

    // 4. Result, gold and texts.
    ShowResult(pk.isPlayerWin);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "bg/winBan/title/Text"), kWinTitle);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "bg/loseBan/title/Text"), kLoseTitle);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "bg/Progress/ReturnBtn/Text"), kReturnText);
    PKViews::SetLanguage(ViewParts::At<engine::Text>(view, "bg/Progress/AgainBtn/Text"), kAgainText);
    PKViews::SetText(HeartTxt.get(), std::to_string(CurrencyData::Instance().heartNum));

    // 5. Bars.
    SetupSuitProgress();
    if (PKAds::Shms() == "1") SetupSceneProgress();

    // 6. Taller screens lift the character.
    const auto& screen = engine::Runtime::Current().screen();
    const int q = screen.width > 0 ? screen.height / screen.width : 0;
    const float d = q - 1 > 0.05f ? -100.f : 100.f;
    AddLocalY(find("bg/winBan/light"), d);
    AddLocalY(bodyPanel.get(), d);
    AddLocalY(petNode.get(), d);

    // 7.
    GameData& game = GameData::Instance();
    // The contest is marked complete as soon as this screen opens, before a reward button is
    // pressed.
    game.ComPKNum(1);
    game.isCompletePK = true;
    PKViews::SetText(heartText.get(), std::to_string(PKProfile::ContestHearts(pk.isPlayerWin, pk.PlayerAllScore)));
}

void PKEndPanel::ShowResult(bool win) {
    PKData& pk = PKData::Instance();
    Show(winBan, win);
    Show(loseBan, !win);
    MusicManager::Instance().PlaySound(win ? "PKwin" : "PKlose");
    // The upper bound is excluded, so r is 60 to 79 after a win and 50 to 74 after a loss.
    const int r = win ? pk.Draw(60, 80) : pk.Draw(50, 75);
    // goldNum must be set before PetGift, which takes it as its base, and before StartRoulette,
    // whose first step prints it multiplied.
    goldNum = PKRoulette::ContestGold(win, pk.PlayerAllScore, r);
    PKAds::ShowResultInterstitial(win);
    PKAds::ReportContest(win);
    addGoldNum = ContestMath::PetGift(goldNum, pk.GoldMagnification, pk.GoldMagnificationUpperLimit);

    PKViews::SetText(goldText.get(), std::to_string(goldNum));
    // The plain claim stays hidden until kNoButtonAfter has passed, which leaves the video button
    // alone at first.
    if (noBtn) noBtn->node()->SetActive(false);
    StartRoulette();
    engine::Ref<PKEndPanel> self(this);
    PKViews::After(panelTransform.get(), kNoButtonAfter, [self] {
        auto* panel = self.get();
        if (panel && panel->noBtn) panel->noBtn->node()->SetActive(true);
    });
    PKCharacters::PlayWithIdle(playerSpine, win ? "interactive2" : "interactive3");
    // The labels come from the same DoubleGoldNum that MultiplierStep passes to ZoneAt. This panel
    // changes that count only after the needle has stopped.
    const auto labels = PKRoulette::Labels(pk.DoubleGoldNum);
    for (size_t i = 0; i < labels.size(); ++i)
        PKViews::SetText(ViewParts::At<engine::Text>(TextBan.get(), "Text" + std::to_string(i + 1)), labels[i]);
}

void PKEndPanel::StartRoulette() {
    engine::Node* needle = arrow.get();
    if (!needle) return;
    engine::Vec3 p = needle->localPosition();
    // The needle starts at the left end, so the first leg covers the same distance as those of
    // later rounds.
    needle->SetLocalPosition({PKRoulette::kArrowLeft, p.y, p.z});
    engine::Ref<PKEndPanel> self(this);
    auto step = [self] {
        if (auto* panel = self.get()) panel->MultiplierStep();
    };
    auto seq = tween::Sequence::Create();
    seq->Append(tween::DOLocalMoveX(needle, PKRoulette::kArrowRight, kArrowLeg)->OnUpdate(step))
        ->Append(tween::DOLocalMoveX(needle, PKRoulette::kArrowLeft, kArrowLeg)->OnUpdate(step));
    // The loop never ends by itself. RouletteTween keeps hold of it so that StopRoulette can end
    // it on a claim or at teardown.
    seq->SetLoops(-1);
    RouletteTween = seq;
    // Sets goldflag and the texts before the first tween update, so an immediate press already
    // finds a multiplier.
    MultiplierStep();
}

void PKEndPanel::MultiplierStep() {
    engine::Node* needle = arrow.get();
    if (!needle) return;
    const auto zone = PKRoulette::ZoneAt(needle->localPosition().x, PKData::Instance().DoubleGoldNum);
    // goldflag follows the needle until StopRoulette halts it, so the multiplier on the button at
    // the press is the one PayMultiplied uses. With goldNum 250 and multiplier 3 the button offers
    // 750.
    goldflag = zone.multiplier;
    if (goldBtnText) {
        goldBtnText->node()->SetLocalScale({zone.scale, zone.scale, 0});
        goldBtnText->SetText(PKViews::Format(10046, std::to_string(goldflag * goldNum)));
    }
    PKViews::SetText(goldflagText.get(), PKViews::Format(10047, std::to_string(goldflag)));
}

void PKEndPanel::StopRoulette() {
    if (RouletteTween) RouletteTween->Kill();
    RouletteTween.reset();
}

// The first press of either button pays the plain gold and the hearts at
// once; the video, when it pays, adds the rest of the multiplied gold. The
// numbers on screen then roll up to what is owned.
void PKEndPanel::GoldVideoHandle() {
    // paid is set by PayReward and not by the press, so the button works again after a video that
    // brought no reward. The needle is still stopped then, goldflag is unchanged and ClaimPlain
    // does not pay twice.
    if (paid) return;
    StopRoulette();
    ClaimPlain();
    engine::Ref<PKEndPanel> self(this);
    PKAds::ShowRewardAd([self] {
        auto* panel = self.get();
        // The plain button may have settled the reward while the video was running, hence the
        // second look at paid.
        if (!panel || panel->paid) return;
        panel->PayMultiplied();
        PKData::Instance().ResetDoubleGoldNum();
        panel->PayReward();
    });
}

void PKEndPanel::NoHandle() {
    if (paid) return;
    StopRoulette();
    // The roll multiplies goldNum by goldflag; 1 makes it show just the plain gold that ClaimPlain
    // pays.
    goldflag = 1;
    ClaimPlain();
    PKData::Instance().AddDoubleGoldNum();
    PayReward();
}

void PKEndPanel::ClaimPlain() {
    if (plainPaid_) return;
    plainPaid_ = true;
    CurrencyData& currency = CurrencyData::Instance();
    // The old balance is noted before the payment, because the roll starts from it. rolling_ is
    // also set first, so an UpdateGoldText event caused by the payment cannot print the final sum
    // ahead of the roll.
    goldBefore_ = currency.goldNum;
    heartsBefore_ = currency.heartNum;
    rolling_ = true;  // the shown numbers wait for their roll
    GuideData::Instance().SaveGuideType(GuideType::SavePK);
    const PKData& pk = PKData::Instance();
    PKProfile::CountContest(pk.isPlayerWin, pk.PlayerAllScore);
    currency.GoldNum(SaturatingAdd(goldNum, PetGoldGift()));
    const int hearts = PKProfile::ContestHearts(pk.isPlayerWin, pk.PlayerAllScore);
    if (hearts > 0) {
        currency.HeartNum(hearts);
        TZ::EventCenter::Broadcast(EventType::UpdateRedPoint);
    }
}

void PKEndPanel::PayMultiplied() {
    // One share was already paid by ClaimPlain. With 100 gold, a pet gift of 20 and multiplier 3,
    // 120 came first and 2 * 120 = 240 follows, 360 in all. Multiplier 1 adds nothing.
    const int extra = goldflag - 1;
    if (extra > 0) CurrencyData::Instance().GoldNum(SaturatingMul(extra, SaturatingAdd(goldNum, PetGoldGift())));
}

// addGoldNum is worked out whichever pet is out, but it counts only while the current gift is
// PKAddGold. Payment and animation both ask here, so they agree.
int PKEndPanel::PetGoldGift() const { return PKPet::CurrentGift() == PetGiftType::PKAddGold ? addGoldNum : 0; }

void PKEndPanel::PayReward() {
    paid = true;
    PKViews::SetGrey(goldBtn.get(), true);
    PKViews::SetGrey(noBtn.get(), true);
    GoldAnimation();
}

void PKEndPanel::GoldAnimation() {
    const bool win = PKData::Instance().isPlayerWin;
    engine::Node* view = panelTransform.get();
    engine::Node* from = view ? view->Find("bg/GoldBan") : nullptr;
    if (from && playerGoldIcon) GardenTools::Instance().PlayCurrcyEffect(playerGoldIcon.get(), from->position(), 0, win);
    // A gold pet shows its gift while the gold rolls.
    if (PetItem && PKPet::CurrentGift() == PetGiftType::PKAddGold) PetItem->TriggerGift();
    engine::Ref<PKEndPanel> self(this);
    // The gold is already owned; this only animates the text. With 500 owned before, 100 gold and
    // multiplier 3, the roll starts at 500 and is given 300 cut into pieces.
    GardenTools::Instance().PlayTextRoll(playerGoldText.get(), CurrencyData::CutPieces(SaturatingMul(goldNum, goldflag), win),
                                         kRollStep, goldBefore_, [self] {
        auto* panel = self.get();
        // Only the first completion moves on; a second would run the pet's roll or PayHearts again
        // and broadcast PkEnd twice.
        if (!panel || panel->rolledUp_) return;
        panel->rolledUp_ = true;
        if (panel->PetGoldGift() > 0) panel->PetGold();
        else panel->PayHearts();
    });
}

void PKEndPanel::RollQueuedGold() {
    // Contest gold a reward pop-up queued: owned first, then rolled up.
    CurrencyData& currency = CurrencyData::Instance();
    // The balance and the queued pieces are copied before UpdateCurrencyForAni, since the roll
    // needs both as they were before the gold was booked.
    const int from = currency.goldNum;
    const std::vector<int> pieces = currency.addGoldList;
    currency.UpdateCurrencyForAni();
    GardenTools::Instance().PlayTextRoll(playerGoldText.get(), pieces, kRollStep, from);
}

// The gold pet's share rolls after the contest gold, multiplied alike.
void PKEndPanel::PetGold() {
    GardenTools& tools = GardenTools::Instance();
    tools.StopCurrcyEffect(0);
    if (petNode && playerGoldIcon) tools.PlayCurrcyEffect(playerGoldIcon.get(), petNode->position(), 0, false);
    // Starts where the contest gold's roll ended: 500 before, 100 gold and multiplier 3 give 800.
    // A gift of 20 then adds 60, reaching the 860 that is owned after the video.
    const int from = SaturatingAdd(goldBefore_, SaturatingMul(goldNum, goldflag));
    engine::Ref<PKEndPanel> self(this);
    tools.PlayTextRoll(playerGoldText.get(), CurrencyData::CutPieces(SaturatingMul(goldflag, addGoldNum), PKData::Instance().isPlayerWin),
                       kRollStep, from, [self] {
                           if (auto* panel = self.get()) panel->PayHearts();
                       });
}

void PKEndPanel::PayHearts() {
    // rolling_ has to be cleared first, or ShowOwnedGold would return without writing. The hearts
    // were already paid in ClaimPlain; this step closes the animation, prints the real balance and
    // announces the end.
    rolling_ = false;
    ShowOwnedGold();
    TZ::EventCenter::Broadcast(EventType::PkEnd);
    ShowProgress();
}

void PKEndPanel::ShowOwnedGold() {
    if (rolling_) return;
    PKViews::SetText(playerGoldText.get(), std::to_string(CurrencyData::Instance().goldNum));
}

void PKEndPanel::AgainHandle() {
    Close();
    MusicManager::Instance().PlayMusic("DressMusic", true);
    GardenTools::Instance().StopCurrcyEffect(0);
    // The next contest starts now: this one's clean-up must not reach it.
    Teardown();
    GameData::Instance().OpenPKNum(1);
    // Teardown has removed the clock's listener and zeroed PKNowTime, so the new contest counts
    // from 0. Called before Teardown, this clock would be stopped again at once.
    PKData::Instance().StartPKTimeUp();
    auto& panels = TZ::PanelController::Instance();
    if (panels.Find("Main")) panels.Close("Main");
    panels.Open("ThemePanel");
}

void PKEndPanel::ReturnHandle() {
    GardenTools::Instance().StopCurrcyEffect(0);
    // No Teardown is needed here, as no new contest starts; OnDestroy does it when the panel goes.
    Close();
    TZ::PanelController::Instance().Open("Main");
}

void PKEndPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    PKAds::ShowYsAd();
}

// Runs from AgainHandle or OnDestroy, whichever comes first. After AgainHandle the later OnDestroy
// finds tornDown_ set and leaves the new contest's data and clock alone.
void PKEndPanel::Teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    StopAllRoutines();
    StopRoulette();
    if (engine::Node* view = panelTransform.get()) tween::DOKill(view);
    PKData& pk = PKData::Instance();
    pk.CleanPKData();
    pk.StopPKTimeUp();
    TZ::EventCenter::RemoveListener(EventType::PKReceiveGold, this, &PKEndPanel::RollQueuedGold);
    TZ::EventCenter::RemoveListener(EventType::UpdateGoldText, this, &PKEndPanel::ShowOwnedGold);
    if (PetItem) PetItem->OnDestroy();
    PetItem.reset();
}

void PKEndPanel::OnDestroy() {
    Teardown();
    TZ::PanelBase::OnDestroy();
    // Counterpart of ShowYsAd in OnShow. It is not part of Teardown, so after AgainHandle it still
    // waits for the panel's destruction.
    PKAds::CloseYsAd();
}
