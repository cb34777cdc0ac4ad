/*
 * Turns presses on the middle bar into changes of the shared dressing state and tells the other
 * views about them by broadcast. Awake binds the widgets and listeners that the handlers depend
 * on, and OnDestroy takes the event listeners off again. DressData, WorksData and DressBodyData
 * hold the outfit and the chosen slot; this component keeps just the running hand animation and
 * the contest-started flag. Saving paths store the outfit before they switch slot or close the
 * panel. Reset and random clear DressData's isSave, which TopFunction reads when the player closes
 * the screen.
 */
#include "game/dress/screen/MiddleFunction.h"

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/PanelController.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/MainData.h"
#include "game/contest/PKData.h"
#include "game/contest/PanelLinks.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/WorksData.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/screen/TopFunction.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/ShopData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/tween/NodeTweens.h"

QUEN_REGISTER_COMPONENT(MiddleFunction, "MiddleFunction");

using DressViewTools::At;
using DressViewTools::Show;

namespace {
// Local height around which the tutorial hands swing.
constexpr float kHandStart = -40;
engine::Node* NodeOf(engine::Component* c) { return c ? c->node() : nullptr; }
}  // namespace

void MiddleFunction::Awake() {
    engine::Node* self = node();
    colorToggle = At<engine::Toggle>(self, "colorToggle");
    chooseLeft = At<engine::Button>(self, "chooseLeft");
    chooseRight = At<engine::Button>(self, "chooseRight");
    actionBtn = At<engine::Button>(self, "actionBtn");
    PKSaveBtn = At<engine::Button>(self, "PKBtn");
    backBtn = At<engine::Button>(self, "backBtn");
    overBtn = At<engine::Button>(self, "overBtn");
    resetBtn = At<engine::Button>(self, "resetBtn");
    randomBtn = At<engine::Button>(self, "randomBtn");
    pkbtnText = At<engine::Text>(self, "PKBtn/Text");
    overbtnText = At<engine::Text>(self, "overBtn/Text");
    timeText = At<engine::Text>(self, "InterGiftBtn/ban/Text");
    PKhand = self->Find("PKBtn/hand");
    saveHand = self->Find("actionBtn/hand");
    colorHand = self->Find("colorToggle/hand");
    randomAD = self->Find("randomBtn/ad");
    randomPoint = self->Find("randomBtn/bg");
    randomText = At<engine::Text>(self, "randomBtn/bg/Text");

    // Each listener holds a Ref and tests it before calling, so a click that arrives after the
    // component is gone does nothing.
    engine::Ref<MiddleFunction> me(this);
    auto wire = [me](engine::Button* button, void (MiddleFunction::*method)()) {
        if (button) button->onClick.AddListener([me, method] {
                if (auto* m = me.get()) (m->*method)();
            });
    };
    wire(chooseLeft.get(), &MiddleFunction::ChooseLeftRole);
    wire(chooseRight.get(), &MiddleFunction::ChooseRightRole);
    wire(actionBtn.get(), &MiddleFunction::SetRoleForMain);
    wire(PKSaveBtn.get(), &MiddleFunction::SaveDataForPK);
    wire(backBtn.get(), &MiddleFunction::BackDressCallBack);
    wire(overBtn.get(), &MiddleFunction::PKOverCallBack);
    wire(resetBtn.get(), &MiddleFunction::ResetBtnCallBack);
    wire(randomBtn.get(), &MiddleFunction::RandomBtnCallBack);
    if (auto* toggle = colorToggle.get()) toggle->onValueChanged.AddListener([me](bool isOn) {
            if (auto* m = me.get()) m->OpenColorPanel(isOn);
        });
    // Each of these three registrations needs its matching removal in OnDestroy, or the event
    // centre would keep calling a destroyed component.
    TZ::EventCenter::AddListener(EventType::UpdateDressMiddleFunctionUI, this, &MiddleFunction::UpdateDressMiddleFunctionUI);
    TZ::EventCenter::AddListener(EventType::InitDressOrPKUI, this, &MiddleFunction::InitData);
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &MiddleFunction::TimeUp);
    if (auto* t = pkbtnText.get()) t->SetText(DressViewTools::LangText(10005));
    if (auto* t = overbtnText.get()) t->SetText(DressViewTools::LangText(10041));
}

void MiddleFunction::OnDestroy() {
    // The contest hand was started through GardenTools and is stopped there; the colour hand runs
    // on this component's own handSeq, so it needs the member function.
    GardenTools::Instance().StopGuideHandAnim(PKhand.get());
    StopGuideHandAnim(colorHand.get());
    TZ::EventCenter::RemoveListener(EventType::UpdateDressMiddleFunctionUI, this, &MiddleFunction::UpdateDressMiddleFunctionUI);
    TZ::EventCenter::RemoveListener(EventType::InitDressOrPKUI, this, &MiddleFunction::InitData);
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &MiddleFunction::TimeUp);
}

// Runs on InitDressOrPKUI and picks the buttons for the mode. A contest leaves just the contest
// button of this set; normal dressing shows the rest, with the arrows left to UpdateChooseBtn
// because they also depend on the slot.
void MiddleFunction::InitData() {
    const bool contest = DressData::GetInstance().DressFuncType == OpenDressType::PK;
    if (contest) {
        for (engine::Button* b : {chooseLeft.get(), chooseRight.get(), actionBtn.get(), resetBtn.get(), randomBtn.get()}) Show(NodeOf(b), false);
        Show(NodeOf(PKSaveBtn.get()), true);
        return;
    }
    UpdateChooseBtn();
    for (engine::Button* b : {resetBtn.get(), randomBtn.get(), actionBtn.get()}) Show(NodeOf(b), true);
    Show(NodeOf(PKSaveBtn.get()), false);
}

void MiddleFunction::UpdateChooseBtn() {
    const int slot = WorksData::GetInstance().WorksID();
    // Slots run from 0 to kSlotCount - 1, so slot 0 has no left neighbour and the last slot no
    // right one. ChooseRole checks the same range again.
    Show(NodeOf(chooseLeft.get()), slot != 0);
    Show(NodeOf(chooseRight.get()), slot != WorksData::kSlotCount - 1);
}

void MiddleFunction::UpdateDressMiddleFunctionUI() {
    auto& dress = DressData::GetInstance();
    // Written just when the values differ: the toggle's listener is OpenColorPanel, which
    // broadcasts a panel refresh, so a redundant write is best avoided.
    if (auto* toggle = colorToggle.get(); toggle && toggle->isOn() != dress.isOpenColor) toggle->SetIsOn(dress.isOpenColor);
    const bool hair = dress.currentOpenGroup == BigEquipType::Hair;
    // Called for each category, not just hair, so that leaving hair passes false and stops the
    // colour hand.
    OpenGuide(GuideType::ChooseColor, hair);
    Show(NodeOf(colorToggle.get()), hair);

    const bool ready = DressBodyData::GetInstance().ChooseDressPreview();
    if (auto* b = PKSaveBtn.get()) {
        // Clickability, grey material and text colour follow the same completeness test. A null
        // material takes the grey off again once the outfit is complete.
        b->SetInteractable(ready);
        if (auto* image = b->node()->GetComponent<engine::Image>()) image->SetMaterial(ready ? nullptr : GardenTools::Instance().GetUIGray());
    }
    if (auto* t = pkbtnText.get()) t->color = ready ? engine::Color::White() : engine::Color::FromBytes(200, 200, 200, 255);

    const auto big = dress.currentOpenGroup;
    // Opening one of these three categories prompts the player to finish; the mode decides whether
    // the hand points at the save or the contest button.
    if (big == BigEquipType::Bag || big == BigEquipType::Wings || big == BigEquipType::Tail)
        OpenGuide(dress.DressFuncType == OpenDressType::Dress ? GuideType::SaveDress : GuideType::SavePK, true);
}

// Starts or stops the hand of one tutorial step, provided its guide is the current one and the
// step has not been recorded as shown. With isSave the step is recorded at the end, whether or not
// a hand moved, and later calls for it then leave the hands alone.
void MiddleFunction::OpenGuide(GuideType type, bool isShow, bool isSave) {
    auto& guide = GuideManager::GetInstance();
    // Read before SaveGuideType below, so the call that records a step can still act on its hand.
    // OpenColorPanel(true) relies on this: it stops the colour hand and records the step in one
    // call.
    const bool fresh = !GuideData::GetInstance().GetShowGuide(type);
    switch (type) {
        case GuideType::SavePK:
            if (guide.CheckCurrentGuide(GuideConst::PK) && fresh && isShow) GardenTools::Instance().GuideHandAnim(PKhand.get(), kHandStart);
            break;
        case GuideType::SaveDress:
            if (guide.CheckCurrentGuide(GuideConst::DressUp) && fresh) {
                if (isShow) GardenTools::Instance().GuideHandAnim(saveHand.get(), kHandStart);
                else GardenTools::Instance().StopGuideHandAnim(saveHand.get());
            }
            break;
        case GuideType::ChooseColor:
            if ((guide.CheckCurrentGuide(GuideConst::PK) || guide.CheckCurrentGuide(GuideConst::DressUp)) && fresh) {
                if (isShow) GuideHandAnim(colorHand.get(), kHandStart);
                else StopGuideHandAnim(colorHand.get());
            }
            break;
        default: break;
    }
    if (isSave) GuideData::GetInstance().SaveGuideType(type);
}

void MiddleFunction::GuideHandAnim(engine::Node* hand, float startPos) {
    // There is one handSeq, so a running swing is killed before a new one replaces it. This comes
    // ahead of the null test, so a missing hand also ends the old swing.
    if (handSeq) handSeq->Kill();
    handSeq = nullptr;
    if (!hand) return;
    hand->SetActive(true);
    auto seq = tween::Sequence::Create();
    // From a startPos of -40 the hand goes to -70, -40, -10 and back to -40, 0.2 s each, so a
    // cycle lasts 0.8 s and ends at the height it swings around, letting the endless loop join
    // smoothly.
    for (float y : {startPos - 30, startPos, startPos + 30, startPos}) seq->Append(tween::DOLocalMoveY(hand, y, 0.2f));
    seq->SetLoops(-1);
    seq->SetTarget(hand);
    handSeq = seq;
}

void MiddleFunction::StopGuideHandAnim(engine::Node* hand) {
    // With no active swing the hand's visibility is left untouched, so calling this repeatedly is
    // harmless.
    if (!handSeq || !handSeq->IsActive()) return;
    handSeq->Kill();
    handSeq = nullptr;
    Show(hand, false);
}

void MiddleFunction::OpenColorPanel(bool isOn) {
    // Stored before the broadcast, so a listener reading the flag sees the new choice.
    DressData::GetInstance().isOpenColor = isOn;
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, true);
    if (isOn) OpenGuide(GuideType::ChooseColor, false, true);
}

// Moves by step slots, saving the outfit of the character being left. A step outside the range
// returns before anything is saved: from slot 0, step -1 gives -1 and nothing changes.
void MiddleFunction::ChooseRole(int step) {
    auto& dress = DressData::GetInstance();
    auto& works = WorksData::GetInstance();
    const int next = works.WorksID() + step;
    if (next < 0 || next >= WorksData::kSlotCount) return;
    // Marks the outfit as saved, which lets TopFunction close the screen without the hint panel.
    dress.isSave = true;
    // The save must come before WorksID(next), while WorksID still names the character being left.
    works.SaveAvatarDressData(dress.GetDressZafirelData());
    works.WorksID(next);
    UpdateChooseBtn();
    DressBodyData::GetInstance().ChooseDressRoleForData();
    // Sent after the slot has moved, because TopFunction answers by looking up the name under the
    // current WorksID.
    TZ::EventCenter::Broadcast(EventType::InitDressRoleName);
}

void MiddleFunction::ChooseLeftRole() { ChooseRole(-1); }
void MiddleFunction::ChooseRightRole() { ChooseRole(+1); }

void MiddleFunction::SetRoleForMain() {
    OpenGuide(GuideType::SaveDress, true, true);
    auto& main = MainData::GetInstance();
    auto& works = WorksData::GetInstance();
    main.SaveSaveDressNum();
    // Makes the slot being dressed the one recorded in the main data; it is set before
    // SaveOrvikMainData so that the save includes it.
    main.Orvik_MainData.worksID = works.WorksID();
    main.SaveOrvikMainData();
    auto& dress = DressData::GetInstance();
    dress.isSave = true;
    // The outfit is collected and stored while the dressing panel is still open.
    works.SaveAvatarDressData(dress.GetDressZafirelData());
    TZ::PanelController::Instance().Close("DressPanel");
    GameData::GetInstance().isCompleteDress = true;
    GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
    // If the cut panel cannot be opened, Main opens instead, so closing the dressing screen still
    // leads somewhere.
    if (!PanelLinks::Open("DressCutPanel")) TZ::PanelController::Instance().Open("Main");
}

void MiddleFunction::SaveDataForPK() { PKOverCallBack(); }

void MiddleFunction::PKOverCallBack() {
    // The same gate for both buttons, and one contest per dressing.
    if (pkStarted_) return;
    if (!DressBodyData::GetInstance().ChooseDressPreview()) {
        engine::LogInfo("PKOverCallBack: the outfit is not complete");
        return;
    }
    // Set after the completeness test, so a press with an unfinished outfit can be repeated, and
    // before the panels change, so a second press cannot start another contest.
    pkStarted_ = true;
    // The outfit is handed to PKData before the waiting panel opens.
    PKData::GetInstance().SavePlayDressData(DressData::GetInstance().GetDressZafirelData());
    TZ::PanelController::Instance().Close("DressPanel");
    TZ::PanelController::Instance().Open("PKWaitPanel");
    GuideManager::GetInstance().CompleteGuide(GuideConst::PK);
}

// Goes back from the finish buttons to dressing: the contest button replaces overBtn and backBtn,
// its enabled state is worked out again, and the broadcasts bring back the top bar and refresh the
// panel and the character's scale.
void MiddleFunction::BackDressCallBack() {
    Show(NodeOf(PKSaveBtn.get()), true);
    Show(NodeOf(overBtn.get()), false);
    Show(NodeOf(backBtn.get()), false);
    UpdateDressMiddleFunctionUI();
    TZ::EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, false, true);
    TZ::EventCenter::Broadcast(EventType::UpdateDressRoleScale);
}

void MiddleFunction::ResetBtnCallBack() {
    DressBodyData::GetInstance().ResetDressRoleData();
    // The outfit on screen no longer matches a save, so closing goes through the hint panel until
    // it is saved again.
    DressData::GetInstance().isSave = false;
}

void MiddleFunction::RandomBtnCallBack() {
    DressBodyData::GetInstance().RandomDressForOrvik();
    DressData::GetInstance().isSave = false;
}

void MiddleFunction::TimeUp() {
    const auto& shop = ShopData::GetInstance();
    if (!shop.isADGiftCanShow) return;
    // Uses TopFunction's formatter so both bars write the offer's remaining time alike.
    if (auto* t = timeText.get()) t->SetText(TopFunction::Countdown(shop.interADTime));
}
