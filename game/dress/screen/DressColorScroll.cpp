/*
 * Fills the colour strip and routes a picked colour to one hair layer. Awake finds the parts,
 * hooks the buttons, builds the swatches and then chooses the front layer. The buttons change only
 * the chosen layer; the paint itself arrives through the UpdateDressHairColor event that a swatch
 * broadcasts. The chosen layer lives in DressData, where the swatches read it too.
 */
#include "game/dress/screen/DressColorScroll.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/ColorItem.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_COMPONENT(DressColorScroll, "DressColorScroll");

using DressViewTools::At;

void DressColorScroll::Awake() {
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) colorItem = loader->LoadPrefab(AssetPath::ColorItem);
    engine::Node* self = node();
    frontBtn = At<engine::Button>(self, "frontBtn");
    backBtn = At<engine::Button>(self, "backBtn");
    frontBtnText = At<engine::Text>(self, "frontBtn/Text");
    backBtnText = At<engine::Text>(self, "backBtn/Text");
    frontCheck = self->Find("frontBtn/Image");
    backCheck = self->Find("backBtn/Image");
    if (auto* t = frontBtnText.get()) t->SetText(DressViewTools::LangText(10053));
    if (auto* t = backBtnText.get()) t->SetText(DressViewTools::LangText(10054));
    engine::Ref<DressColorScroll> me(this);
    if (auto* b = frontBtn.get()) b->onClick.AddListener([me] {
            if (auto* s = me.get()) s->FrontBtnCallBack();
        });
    if (auto* b = backBtn.get()) b->onClick.AddListener([me] {
            if (auto* s = me.get()) s->BackBtnCallBack();
        });
    // Swatches are made before the front layer is chosen, so they are already in ColorItemDic when
    // ChooseLayer asks for a refresh.
    if (isStart) CreateColorItem();
    FrontBtnCallBack();
    TZ::EventCenter::AddListener(EventType::UpdateDressHairColor, this, &DressColorScroll::UpdateDressHairColor);
}

// isStart is true until CreateColorItem has run, and Awake chooses the front layer itself, so an
// earlier call is skipped.
void DressColorScroll::OnEnable() {
    // The strip always reopens on the front layer.
    if (!isStart) FrontBtnCallBack();
}

void DressColorScroll::OnDestroy() {
    // Takes back the registration that Awake made with this component's bare pointer.
    TZ::EventCenter::RemoveListener(EventType::UpdateDressHairColor, this, &DressColorScroll::UpdateDressHairColor);
}

void DressColorScroll::CreateColorItem() {
    // Cleared even when the checks below give up, so OnEnable chooses the front layer from then
    // on.
    isStart = false;
    auto* scroll = node()->GetComponentInChildren<engine::ScrollRect>(true);
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!content || !colorItem) return;
    auto& dress = DressData::GetInstance();
    int i = 0;
    for (const auto& [id, row] : dress.ColorTableDic) {
        engine::Node* swatch = engine::Instantiate(*colorItem, content, AssetPath::ColorItem);
        // A failed copy uses up no index: if the second of three rows fails, the others get 0 and
        // 1.
        if (!swatch) continue;
        dress.ColorItemDic[i] = ColorItem::Create(swatch, i, row);
        ++i;
    }
}

void DressColorScroll::ChooseLayer(int layer) {
    if (auto* t = frontBtnText.get()) t->color = layer == 0 ? check : normal;
    if (auto* t = backBtnText.get()) t->color = layer == 1 ? check : normal;
    // Stored before the refresh below, because ColorItem::OnSelect picks the role colour to
    // compare by this value: 0 front, 1 back.
    DressData::GetInstance().chooseHairColor = layer;
    DressViewTools::Show(frontCheck.get(), layer == 0);
    DressViewTools::Show(backCheck.get(), layer == 1);
    DressData::GetInstance().UpdateColorItemSelect();
}

void DressColorScroll::FrontBtnCallBack() { ChooseLayer(0); }
void DressColorScroll::BackBtnCallBack() { ChooseLayer(1); }

void DressColorScroll::UpdateDressHairColor(const std::string& colorID) {
    SpineItem* role = SpineManager::GetInstance().DressRole.get();
    if (role) {
        if (DressData::GetInstance().chooseHairColor == 1) role->BackHairColorID(colorID);
        else role->FrontHairColorID(colorID);
    }
    // Comes after the painting, since ColorItem::OnSelect compares against the role's new colours.
    DressData::GetInstance().UpdateColorItemSelect();
}
