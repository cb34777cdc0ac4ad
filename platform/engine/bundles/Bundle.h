#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/InUseCache.h"
#include "platform/engine/Texture.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/bundles/BundleFormat.h"
#include "platform/engine/bundles/TextAsset.h"

namespace engine {

// One open bundle file. Assets are loaded by name on first request; callers
// hold their own shared pointers, so assets outlive the bundle. Pictures are
// kept only while someone holds them, the last few small sprites a while
// longer (decoded again when asked again); the small text assets and sounds
// stay with the bundle until it is closed.
class Bundle {
public:
    // Nullable: null (logged) when the file is missing or not a bundle.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, std::string name);
    // Nullable: null (logged) when the bytes are not a bundle.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes, std::string name);

    const std::string& name() const { return name_; }
    bool Contains(const std::string& asset, BundleEntryKind kind) const;
    std::vector<std::string> AssetNames(BundleEntryKind kind) const;

    // Each nullable: null when the bundle has no asset of that name and kind.
    SpritePtr LoadSprite(const std::string& asset);
    TexturePtr LoadTexture(const std::string& asset);
    SkeletonDataAssetPtr LoadSkeletonData(const std::string& asset);
    MaterialAssetPtr LoadMaterial(const std::string& asset);
    AudioClipPtr LoadAudioClip(const std::string& asset);

    // The same by asset type, for loaders that are templates on it.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& asset) {
        if constexpr (std::is_same_v<T, Sprite>) return LoadSprite(asset);
        else if constexpr (std::is_same_v<T, Texture>) return LoadTexture(asset);
        else if constexpr (std::is_same_v<T, SkeletonDataAsset>) return LoadSkeletonData(asset);
        else if constexpr (std::is_same_v<T, MaterialAsset>) return LoadMaterial(asset);
        else {
            static_assert(std::is_same_v<T, AudioClip>, "bundles hold sprites, textures, skeleton data, materials and audio clips");
            return LoadAudioClip(asset);
        }
    }

private:
    using Key = std::pair<std::string, BundleEntryKind>;
    Bundle() = default;
    // Nullable: null when absent.
    const BundleIndexEntry* Find(const std::string& asset, BundleEntryKind kind) const;
    std::string_view BytesOf(const BundleIndexEntry& entry) const;
    template <class T>
    std::shared_ptr<const T> LoadText(const std::string& asset, BundleEntryKind kind, std::map<std::string, std::shared_ptr<const T>>& cache);

    std::string name_;
    std::string bytes_;
    std::map<Key, BundleIndexEntry> index_;
    InUseCache<Texture> textures_;
    InUseCache<Sprite> sprites_{2u << 20};  // a category's thumbnails
    std::map<std::string, SkeletonDataAssetPtr> skeletons_;
    std::map<std::string, MaterialAssetPtr> materials_;
    std::map<std::string, AudioClipPtr> clips_;
};

using BundlePtr = std::shared_ptr<Bundle>;

}  // namespace engine
