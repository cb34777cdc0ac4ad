/*
 * Builds one hair-colour swatch and keeps its mark in step with the role. A touch only broadcasts
 * the colour; DressColorScroll listens, paints the layer held in DressData::chooseHairColor and
 * then asks for the marks to be refreshed. OnSelect reads that same layer, so the layer and the
 * role's colour must both be set before it runs.
 */
#include "game/dress/screen/ColorItem.h"

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

std::shared_ptr<ColorItem> ColorItem::Create(engine::Node* node, int index, const ColorJsonObject& data) {
    auto swatch = std::make_shared<ColorItem>();
    swatch->transform = node;
    swatch->index = index;
    swatch->data = data;
    swatch->spr = DressViewTools::At<engine::Image>(node, "spr");
    swatch->check = DressViewTools::At<engine::Image>(node, "check");
    DressViewTools::SetGroupSprite(swatch->check.get(), AssetPath::DressUI, "dressup_frm_color");
    DressViewTools::SetGroupSprite(swatch->spr.get(), AssetPath::DressUI, "dressup_color");
    DressViewTools::SetGroupSprite(node->GetComponent<engine::Image>(), AssetPath::DressUI, "dressup_frm_color2");
    if (auto* image = swatch->spr.get()) image->color = DressViewTools::HexColor(data.HairColor);
    // The listener holds the swatch weakly, so the button does not keep it alive.
    std::weak_ptr<ColorItem> self = swatch;
    if (auto* button = node->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (auto s = self.lock()) s->OnClickCallBack();
        });
    return swatch;
}

void ColorItem::OnClickCallBack() { TZ::EventCenter::Broadcast(EventType::UpdateDressHairColor, data.HairColor); }

void ColorItem::OnSelect() {
    const SpineItem* role = SpineManager::GetInstance().DressRole.get();
    // Without a role there is no colour to compare, and the marks stay as they were.
    if (!role) return;
    const bool back = DressData::GetInstance().chooseHairColor != 0;
    const bool chosen = DressViewTools::SameColor(data.HairColor, back ? role->BackHairColorID() : role->FrontHairColorID());
    DressViewTools::Show(check.get(), chosen);
    // The frame and the check mark take turns; only the image component is switched off, so the
    // node itself stays active.
    if (engine::Node* node = transform.get())
        if (auto* frame = node->GetComponent<engine::Image>()) frame->SetEnabled(!chosen);
}
