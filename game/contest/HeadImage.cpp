/*
 * Loads head pictures by number from an asset group and puts them on images.
 */
#include "game/contest/HeadImage.h"

#include <string>

#include "framework/assets/LoaderManager.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/ui/Image.h"

namespace HeadImage {

engine::SpritePtr Sprite(int headID) {
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!loader) return nullptr;
    return loader->GetGroupAssetsFromAB<engine::Sprite>(AssetPath::ThemeUI, "head_" + std::to_string(headID));
}

void Show(engine::Image* image, int headID) {
    if (!image) return;
    // When the picture cannot be loaded, the image keeps the one it had.
    if (auto sprite = Sprite(headID)) image->SetSprite(sprite);
}

}  // namespace HeadImage
