/*
 * Puts pictures, visibility, colours and language texts on dressing views; a null target or failed
 * look-up ends in no change or a fallback value, so callers can pass unchecked pointers.
 */
#include "game/dress/screen/DressViewTools.h"

#include <algorithm>
#include <cctype>

#include "framework/assets/LoaderManager.h"
#include "framework/language/CommonData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Image.h"

namespace DressViewTools {

bool SetGroupSprite(engine::Image* image, const std::string& group, const std::string& name, bool nativeSize) {
    if (!image) return false;
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!loader) return false;
    auto sprite = loader->GetGroupAssetsFromAB<engine::Sprite>(group, name);
    if (!sprite) return false;
    image->SetSprite(std::move(sprite));
    // The native size comes from the sprite now on the image, so this must follow SetSprite.
    if (nativeSize) image->SetNativeSize();
    return true;
}

void Show(engine::Graphic* graphic, bool show) {
    if (graphic) graphic->node()->SetActive(show);
}

void Show(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
}

engine::Color HexColor(const std::string& hex) {
    engine::Color color = engine::Color::White();
    // White is returned afresh on failure, so the result does not depend on what the parser left
    // in color.
    if (!engine::ParseHexColor("#" + hex, color)) return engine::Color::White();
    return color;
}

bool SameColor(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Without the casts, a byte above 0x7F could reach tolower as a negative char,
               // which is undefined behaviour.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LangText(int id) {
    const std::string* text = TZ::CommonData::Instance().FindText(id);
    return text ? *text : std::to_string(id);
}

}  // namespace DressViewTools
