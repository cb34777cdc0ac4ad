/*
 * Plays the opening of a contest in two timed stages and hands over to the loading panel on start.
 * Inited fills the view and, after a delay, starts the head roll, which writes the opponent's head
 * into PKData and ends by spinning the strip. SpinStrip works out how many turns bring the scene
 * in pksceneID to the centre and queues them on one sequence, whose completion sets AniEND. Both
 * button handlers kill that sequence before they go on. Delayed callbacks hold an engine::Ref and
 * do nothing once the panel is gone.
 */
#include "game/contest/ThemePanel.h"

#include <algorithm>
#include <string>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/utils/Tools.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKData.h"
#include "game/contest/PKProfile.h"
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

QUEN_REGISTER_PANEL(ThemePanel, "ThemePanel");

namespace {

constexpr int kStartText = 10123;
constexpr int kAgainText = 14046;
constexpr float kStepPause = 0.01f;
constexpr float kFastMove = 0.08f;
constexpr float kSlowMove = 0.2f;

// The strip's scenes: the order of "pkscene_sequence", without scenes that
// have no theme row and special scenes still locked.
std::vector<int> StripScenes() {
    const PKData& pk = PKData::Instance();
    std::vector<int> scenes;
    for (int id : IdList::ParseInts(DressData::Instance().GlobalParam("pkscene_sequence"))) {
        const ThemeJsonObject* row = pk.ThemeTableDic.Find(id);
        if (!row) continue;
        // Matters for a special theme only: an ordinary scene stays in whether or not
        // UnlockSceneList names it.
        const bool unlocked = std::find(pk.UnlockSceneList.begin(), pk.UnlockSceneList.end(), id) != pk.UnlockSceneList.end();
        if (row->specialTheme && !unlocked) continue;
        scenes.push_back(id);
    }
    return scenes;
}

}  // namespace

void ThemePanel::OnInit() {
    PanelPath = AssetPath::ThemePanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void ThemePanel::Inited() {
    TZ::PanelBase::Inited();
    sceneList = StripScenes();
    engine::Node* view = panelTransform.get();
    themeContet = view ? view->Find("bg/middle/Mask/themeContet") : nullptr;
    rolespr = ViewParts::At<engine::Image>(view, "bg/top/roleBan/spr");
    npcspr = ViewParts::At<engine::Image>(view, "bg/top/npcBan/spr");
    roleText = ViewParts::At<engine::Text>(view, "bg/top/roleBan/nameBan/Text");
    npcText = ViewParts::At<engine::Text>(view, "bg/top/npcBan/nameBan/Text");
    engine::Ref<ThemePanel> self(this);
    startBtn = PKViews::Hook(view, "bg/down/startBtn", [self] {
        if (auto* panel = self.get()) panel->StartHandle();
    });
    againBtn = PKViews::Hook(view, "bg/down/againBtn", [self] {
        if (auto* panel = self.get()) panel->AgainHandle();
    });
    startText = ViewParts::At<engine::Text>(view, "bg/down/startBtn/Text");
    againText = ViewParts::At<engine::Text>(view, "bg/down/againBtn/Text");
    sceneText = ViewParts::At<engine::Text>(view, "bg/middle/SceneTitle/Text");
    mb = view ? view->Find("bg/mb") : nullptr;

    SetButtonsGrey(true);
    PKData& pk = PKData::Instance();
    // Has to run before NPCBodyData.RoleName is read for the opponent's label below.
    pk.CreateNPCData();
    PKViews::ShowHead(rolespr.get(), PKProfile::PlayerHeadID());
    PKViews::ShowHead(npcspr.get(), 0);
    PKViews::SetText(roleText.get(), PKProfile::PlayerName());
    PKViews::SetText(npcText.get(), pk.NPCBodyData.RoleName);
    PKViews::SetLanguage(startText.get(), kStartText);
    PKViews::SetLanguage(againText.get(), kAgainText);
    curIndex = 0;
    DrawStrip();

    PKViews::After(view, 1, [self] {
        auto* panel = self.get();
        if (!panel) return;
        panel->headRoll = TZ::Tools::Instance().RepeatInterval(
            true, kHeadRolls, kHeadStep,
            [self] {
                if (auto* p = self.get()) p->HeadStep();
            },
            [self] {
                if (auto* p = self.get()) p->RollEnd();
            });
    });
}

void ThemePanel::OnDestroy() {
    headRoll.Kill();
    if (LightTween) LightTween->Kill();
    TZ::PanelBase::OnDestroy();
}

void ThemePanel::SetButtonsGrey(bool grey) {
    PKViews::SetGrey(startBtn.get(), grey);
    PKViews::SetGrey(againBtn.get(), grey);
}

void ThemePanel::HeadStep() {
    MusicManager::Instance().PlaySound("PKchoose");
    headID += 1;
    // The step is added first and corrected after: with "0" the ids run 1 to 17 without 7, so 6 is
    // followed by 8 and 17 by 1; otherwise they run 1 to 22.
    if (PKAds::Shms() == "0") {
        // These heads are not offered with the content switch off.
        if (headID == 7) headID = 8;
        if (headID >= 18) headID = 1;
    } else if (headID >= 23) {
        headID = 1;
    }
    PKData::Instance().NPCHeadID = headID;
    PKViews::ShowHead(npcspr.get(), headID);
}

void ThemePanel::RollEnd() {
    SetButtonsGrey(false);
    PKData::Instance().NPCHeadID = headID;
    PKViews::ShowHead(npcspr.get(), headID);
    SpinStrip();
}

void ThemePanel::DrawStrip() {
    if (sceneList.empty()) return;
    const int count = static_cast<int>(sceneList.size());
    // Brings an index into 0 to count - 1, negatives too: with 5 scenes, -1 becomes 4 and 5
    // becomes 0.
    curIndex = ((curIndex % count) + count) % count;
    if (const ThemeJsonObject* row = PKData::Instance().GetThemeForID(sceneList[curIndex]))
        PKViews::SetLanguage(sceneText.get(), row->sceneID);
    engine::Node* strip = themeContet.get();
    if (!strip) return;
    // Left, centre and right picture. The neighbours wrap: with 5 scenes and curIndex 0, the left
    // one is index 4.
    const int shown[3] = {sceneList[(curIndex + count - 1) % count], sceneList[curIndex], sceneList[(curIndex + 1) % count]};
    for (size_t i = 0; i < 3 && i < strip->childCount(); ++i)
        PKViews::ShowSingle(strip->child(i)->GetComponent<engine::Image>(), "scenesmall" + std::to_string(shown[i]));
}

void ThemePanel::SpinStrip() {
    engine::Node* strip = themeContet.get();
    if (!strip || sceneList.empty()) return;
    const auto at = std::find(sceneList.begin(), sceneList.end(), PKData::Instance().pksceneID);
    // A scene absent from the strip counts as -1, which makes the spin end on the last scene.
    const int index = at == sceneList.end() ? -1 : static_cast<int>(at - sceneList.begin());
    // Three full rounds plus the target index: 5 scenes with the target at 2 give 17 turns, and 17
    // % 5 = 2. This works only if curIndex is 0 when the spin starts.
    const int steps = index + 3 * static_cast<int>(sceneList.size());
    engine::Ref<ThemePanel> self(this);
    // Ends one move: the strip has slid left by one picture and its gap, so the pictures advance
    // by one and the strip jumps back to 0, which looks like continuous motion.
    auto turn = [self] {
        auto* panel = self.get();
        if (!panel) return;
        panel->curIndex = panel->curIndex + 1 >= static_cast<int>(panel->sceneList.size()) ? 0 : panel->curIndex + 1;
        MusicManager::Instance().PlaySound("PKchoose");
        panel->DrawStrip();
        if (engine::Node* s = panel->themeContet.get()) s->SetLocalPosition({0, 0, 0});
    };
    LightTween = tween::Sequence::Create();
    for (int k = 0; k < steps; ++k) {
        // The last kSlowSteps moves are slow: of 17 turns, k 0 to 10 take 0.08 s each and k 11 to
        // 16 take 0.2 s.
        const float move = k + kSlowSteps >= steps ? kSlowMove : kFastMove;
        LightTween->AppendInterval(kStepPause)
            ->Append(tween::DOLocalMoveX(strip, -(itemWidth + itemSpacing), move)->SetEase(tween::Ease::Linear));
        // The last turn runs with the completion: a callback at the very end
        // of a sequence may fall past its single-precision length.
        if (k + 1 < steps) LightTween->AppendCallback(turn);
    }
    LightTween->OnComplete([self, turn, steps] {
        auto* panel = self.get();
        if (!panel) return;
        if (steps > 0) turn();
        panel->AniEND = true;
        if (engine::Node* blocker = panel->mb.get()) blocker->SetActive(false);
    });
}

void ThemePanel::GoLoading() {
    Close();
    TZ::PanelController::Instance().Open("PKLoadingPanel");
}

void ThemePanel::StartHandle() {
    tween::DOKill(panelTransform.get());
    if (LightTween) LightTween->Kill();
    if (AniEND) {
        GoLoading();
        return;
    }
    // Reached when the spin has not finished: with the flag set, another press during the delay
    // goes straight to loading. An empty strip also comes this way, as SpinStrip then returns
    // without setting it.
    AniEND = true;
    engine::Ref<ThemePanel> self(this);
    PKViews::After(panelTransform.get(), 1, [self] {
        if (auto* panel = self.get()) panel->GoLoading();
    });
}

void ThemePanel::AgainHandle() {
    tween::DOKill(panelTransform.get());
    if (LightTween) LightTween->Kill();
    curIndex = 0;
    AniEND = false;
    // Comes before SpinStrip, which reads pksceneID to find where to stop.
    PKData::Instance().GetNowSceneID();
    DrawStrip();
    // A killed move can leave the strip part way, so it is put back before new moves are queued.
    if (engine::Node* strip = themeContet.get()) strip->SetLocalPosition({0, 0, 0});
    SpinStrip();
}
