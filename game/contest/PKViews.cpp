/*
 * Fills and switches widgets looked up in a view that may lack some of them. The setters here skip
 * a null widget, so a caller can pass the result of a lookup straight in. Where a picture is
 * loaded here and there is no loader, the image keeps the sprite it has.
 */
#include "game/contest/PKViews.h"
#include "game/contest/ViewParts.h"

#include "framework/assets/LoaderManager.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/HeadImage.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace PKViews {

engine::Button* Hook(engine::Node* root, std::string_view path, std::function<void()> onClick) {
    auto* button = ViewParts::At<engine::Button>(root, path);
    if (button) button->onClick.AddListener(std::move(onClick));
    return button;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetLanguage(engine::Text* text, int languageId) { SetText(text, TZ::Tools::GetLanguage(languageId)); }

std::string Format(int languageId, const std::string& value) {
    std::string text = TZ::Tools::GetLanguage(languageId);
    // Replaces the first "{0}" only; a text without one comes back unchanged and `value` is not
    // shown.
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void ShowHead(engine::Image* image, int headID) {
    // Negative ids take the empty head too.
    if (headID > 0) {
        HeadImage::Show(image, headID);
        return;
    }
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (image && loader) image->SetSprite(loader->GetGroupAssetsFromAB<engine::Sprite>(AssetPath::ThemeUI, "head_empty"));
}

void ShowSingle(engine::Image* image, const std::string& assetName) {
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (image && loader) image->SetSprite(loader->GetABAsset<engine::Sprite>(assetName));
}

void SetGrey(engine::Button* button, bool grey) {
    if (!button) return;
    button->SetInteractable(!grey);
    // Greys the image on the button's own node, not those of its children; nullptr takes the grey
    // material off again.
    if (auto* image = button->node()->GetComponent<engine::Image>())
        image->SetMaterial(grey ? GardenTools::Instance().GetUIGray() : nullptr);
}

// The target is the scale the node already has, so nothing visibly moves and the tween serves as a
// timer. With a null node `done` is never run.
void After(engine::Node* node, float seconds, std::function<void()> done) {
    if (!node) return;
    const engine::Vec3 scale = node->localScale();
    tween::DOScale(node, scale, seconds)->OnComplete(std::move(done));
}

}  // namespace PKViews
