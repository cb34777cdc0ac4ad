/*
 * Shows the name or the gold according to the mode, takes edits of the name and decides how the
 * screen may be left. DressData's DressRoleName is the working name: InitRoleName fills it from
 * the current slot and InputFieldEnd overwrites it with the cleaned edit. MiddleFunction's
 * InitDressRoleName broadcast reloads it after a slot change. Awake registers the event listeners
 * and OnDestroy must remove the same four.
 */
#include "game/dress/screen/TopFunction.h"

#include <cstdio>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/PanelController.h"
#include "game/contest/PanelLinks.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/WorksData.h"
#include "game/dress/screen/DressNeighbours.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/meta/FunctionNameType.h"
#include "game/meta/GuideManager.h"
#include "game/meta/ShopData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Utf8.h"

QUEN_REGISTER_COMPONENT(TopFunction, "TopFunction");

using DressViewTools::At;

void TopFunction::Awake() {
    engine::Node* self = node();
    nameText = At<engine::InputField>(self, "roleName");
    goldBtn = self->Find("goldBtn");
    closeBtn = At<engine::Button>(self, "closeBtn");
    goldText = At<engine::Text>(self, "goldBtn/Text");
    timeText = At<engine::Text>(self, "InterGiftBtn/ban/Text");
    engine::Ref<TopFunction> me(this);
    if (auto* b = closeBtn.get()) b->onClick.AddListener([me] {
            if (auto* t = me.get()) t->CloseBtnCallBack();
        });
    if (auto* field = nameText.get()) field->onEndEdit.AddListener([me](const std::string& text) {
            if (auto* t = me.get()) t->InputFieldEnd(text);
        });
    UpdateTopFunctionUI(true);
    InitRoleName();
    TZ::EventCenter::AddListener(EventType::InitDressRoleName, this, &TopFunction::InitRoleName);
    TZ::EventCenter::AddListener(EventType::InitDressOrPKUI, this, &TopFunction::InitData);
    TZ::EventCenter::AddListener(EventType::UpdateDressTopFunctionUI, this, &TopFunction::UpdateTopFunctionUI);
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &TopFunction::TimeUp);
}

void TopFunction::OnDestroy() {
    TZ::EventCenter::RemoveListener(EventType::InitDressRoleName, this, &TopFunction::InitRoleName);
    TZ::EventCenter::RemoveListener(EventType::InitDressOrPKUI, this, &TopFunction::InitData);
    TZ::EventCenter::RemoveListener(EventType::UpdateDressTopFunctionUI, this, &TopFunction::UpdateTopFunctionUI);
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &TopFunction::TimeUp);
}

// Gold is refreshed even when the bar is being hidden. The event listeners stay registered until
// OnDestroy, so a later broadcast with true can show the bar again.
void TopFunction::UpdateTopFunctionUI(bool isShowTop) {
    if (auto* t = goldText.get()) t->SetText(std::to_string(DressNeighbours::Gold()));
    node()->SetActive(isShowTop);
}

void TopFunction::InitRoleName() {
    auto& dress = DressData::GetInstance();
    auto& works = WorksData::GetInstance();
    const int slot = works.WorksID();
    auto saved = works.OrvikDataDic.find(slot);
    // A non-empty saved name wins, then the character table's model name. Slots count from 0 and
    // table ids from 1, so slot 0 reads row 1. With neither, the previous DressRoleName stays.
    if (saved != works.OrvikDataDic.end() && !saved->second.RoleName.empty()) {
        dress.DressRoleName = saved->second.RoleName;
    } else if (const auto* row = dress.GetCharacterForID(slot + 1)) {
        dress.DressRoleName = row->modelName;
    }
    // Set silently, so loading a name is not announced as a change of the field.
    if (auto* field = nameText.get()) field->SetTextWithoutNotify(dress.DressRoleName);
}

void TopFunction::InitData() {
    const bool contest = DressData::GetInstance().DressFuncType == OpenDressType::PK;
    DressViewTools::Show(goldBtn.get(), contest);
    DressViewTools::Show(nameText ? nameText->node() : nullptr, !contest);
}

// Control characters and the Unicode line and paragraph separators are skipped before counting, so
// they use up none of the limit. Characters above 0xFFFF take two UTF-16 units: after 15 letters
// an emoji would make 17, so the name ends at the letters.
std::string TopFunction::CleanName(const std::string& text) {
    std::string out;
    size_t units = 0;
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) continue;
        const size_t n = c > 0xFFFF ? 2 : 1;
        // Stops instead of skipping, so a shorter character further on is not pulled forward into
        // the gap.
        if (units + n > kNameLimit) break;
        units += n;
        engine::AppendUtf8(out, c);
    }
    return out;
}

// The field is rewritten just when cleaning changed the text. A name of nothing but control
// characters becomes empty, and InitRoleName treats an empty saved name as absent.
void TopFunction::InputFieldEnd(const std::string& text) {
    const std::string name = CleanName(text);
    DressData::GetInstance().DressRoleName = name;
    if (auto* field = nameText.get(); field && field->text() != name) field->SetTextWithoutNotify(name);
}

// A contest goes through the hint panel whatever isSave says. In normal dressing a saved outfit
// leaves straight for Main and completes the dressing guide; an unsaved one gets the hint panel.
void TopFunction::CloseBtnCallBack() {
    auto& dress = DressData::GetInstance();
    if (dress.DressFuncType == OpenDressType::PK) {
        PanelLinks::Open("HintPanel", {FunctionNameType::PK});
    } else if (dress.isSave) {
        GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
        TZ::PanelController::Instance().Close("DressPanel");
        TZ::PanelController::Instance().Open("Main");
    } else {
        PanelLinks::Open("HintPanel", {FunctionNameType::Dress});
    }
}

// 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so "02:05". Minutes do not roll over into hours:
// 3600 gives "60:00". The buffer has room for the largest int, whose minutes take eight digits.
std::string TopFunction::Countdown(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void TopFunction::TimeUp() {
    const auto& shop = ShopData::GetInstance();
    // While the offer is not showing, the label keeps its last text.
    if (!shop.isADGiftCanShow) return;
    if (auto* t = timeText.get()) t->SetText(Countdown(shop.interADTime));
}

void TopFunction::RandomBtnCallBack() {
    DressBodyData::GetInstance().RandomDressForOrvik();
    DressData::GetInstance().isSave = false;
}
