/*
 * Finds a pet's skeleton by asset group and sets it on the graphic. A missing skeleton stops the
 * attach before the graphic is initialized, while a missing material is only logged.
 */
#include "game/meta/PetSkeleton.h"

#include <algorithm>
#include <cctype>

#include "framework/assets/LoaderManager.h"
#include "game/dress/ConstClass.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Log.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace PetSkeleton {

bool Attach(skeleton::SkeletonGraphic& graphic, const PetJsonObject& data) {
    std::string group = data.path;
    // tolower is undefined for negative values other than EOF, so each byte goes through unsigned
    // char first.
    std::transform(group.begin(), group.end(), group.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    skeleton::SkeletonDataAssetPtr asset = SpineManager::LoadGroupSkeleton(group);
    skeleton::SkeletonDataPtr skeletonData = asset ? asset->GetSkeletonData() : nullptr;
    if (!skeletonData) {
        engine::LogError("pet skeleton not found: " + group);
        return false;
    }
    // Our graphic draws with the canvas's own shader; the material only
    // has to exist beside the skeleton.
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
        loader && !loader->GetGroupAssetsFromAB<engine::MaterialAsset>(group, ConstClass::DefaultSpineMatName))
        engine::LogWarning("pet material not found: " + group);
    graphic.Initialize(skeletonData);
    return true;
}

}  // namespace PetSkeleton
