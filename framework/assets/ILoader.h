#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/bundles/TextAsset.h"

namespace TZ {

// The kinds of asset a loader hands out.
enum class AssetKind { Sprite, Texture, SkeletonData, Material, AudioClip };

template <class T>
constexpr AssetKind AssetKindOf() {
    if constexpr (std::is_same_v<T, engine::Sprite>) return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, engine::Texture>) return AssetKind::Texture;
    else if constexpr (std::is_same_v<T, engine::SkeletonDataAsset>) return AssetKind::SkeletonData;
    else if constexpr (std::is_same_v<T, engine::MaterialAsset>) return AssetKind::Material;
    else {
        static_assert(std::is_same_v<T, engine::AudioClip>, "loaders hand out sprites, textures, skeleton data, materials and audio clips");
        return AssetKind::AudioClip;
    }
}

// The game's one asset loader, behind this interface so that panels and
// views never name the storage. Assets are shared: they stay alive with
// their holders whatever the loader unloads.
class ILoader {
public:
    virtual ~ILoader() = default;

    // The loader's start step, run as a routine on the launcher.
    virtual engine::Routine Init() = 0;
    // Nullable: null when the template does not exist.
    virtual engine::TemplateData LoadPrefab(const std::string& path) = 0;

    // Asset `spriteName` of the picture group `abPath`. Nullable: null when
    // the group or the asset is missing.
    template <class T>
    std::shared_ptr<const T> GetGroupAssetsFromAB(const std::string& abPath, const std::string& spriteName) {
        return std::static_pointer_cast<const T>(GroupAsset(abPath, spriteName, AssetKindOf<T>()));
    }
    // The asset of its own bundle `abName`. Nullable: null when missing.
    template <class T>
    std::shared_ptr<const T> GetABAsset(const std::string& abName) {
        return std::static_pointer_cast<const T>(ABAsset(abName, AssetKindOf<T>()));
    }

    // Closes every open bundle and forgets the caches; assets in use stay.
    virtual void UnloadUnUsedAtlas(bool UnloadAll) = 0;

protected:
    // Each nullable; the pointer holds an asset of `kind`.
    virtual std::shared_ptr<const void> GroupAsset(const std::string& abPath, const std::string& spriteName, AssetKind kind) = 0;
    virtual std::shared_ptr<const void> ABAsset(const std::string& abName, AssetKind kind) = 0;
};

}  // namespace TZ
