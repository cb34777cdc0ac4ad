/*
 * Keeps a bundle's bytes in memory and produces assets from them by name and kind. Open reads the
 * file and FromBytes decodes the index into a lookup map. The loaders find an entry, cut out its
 * bytes with BytesOf, and decode or copy them, so the assets do not point into the bundle.
 * Textures and sprites go through in-use caches; text assets and sounds go through Memo, which
 * holds them as long as the bundle lives.
 */
#include "platform/engine/bundles/Bundle.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// Loads once per name; a miss is remembered as null too.
template <class Ptr, class Make>
Ptr Memo(std::map<std::string, Ptr>& cache, const std::string& asset, Make&& make) {
    // Tests for the key and not for the pointer, so a stored null counts as an answer and `make`
    // does not run again.
    if (auto it = cache.find(asset); it != cache.end()) return it->second;
    return cache[asset] = make();
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, std::string name) {
    auto bytes = AtomicFile::Read(file);
    if (!bytes) {
        LogWarning("bundle file missing: " + file.string());
        return nullptr;
    }
    return FromBytes(std::move(*bytes), std::move(name));
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::string name) {
    std::string error;
    auto index = BundleFormat::DecodeIndex(bytes, error);
    if (!index) {
        LogError("bundle " + name + " unreadable: " + error);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<Bundle> bundle(new Bundle());
    bundle->name_ = std::move(name);
    bundle->bytes_ = std::move(bytes);
    // The key copies the name before emplace moves the entry, because std::move by itself changes
    // nothing. If a name and kind occur twice, the first entry stays.
    for (auto& e : *index) bundle->index_.emplace(Key{e.name, e.kind}, std::move(e));
    return bundle;
}

const BundleIndexEntry* Bundle::Find(const std::string& asset, BundleEntryKind kind) const {
    // The kind is part of the key, so one name can stand for a picture and a sound at once.
    auto it = index_.find(Key{asset, kind});
    return it == index_.end() ? nullptr : &it->second;
}

bool Bundle::Contains(const std::string& asset, BundleEntryKind kind) const { return Find(asset, kind) != nullptr; }

std::vector<std::string> Bundle::AssetNames(BundleEntryKind kind) const {
    std::vector<std::string> names;
    // The map is ordered by name first, so the names come out sorted and without repeats.
    for (const auto& [key, entry] : index_)
        if (key.second == kind) names.push_back(key.first);
    return names;
}

std::string_view Bundle::BytesOf(const BundleIndexEntry& entry) const {
    // The view points into `bytes_` and is valid only while the bundle lives, so callers copy what
    // they keep. An offset of 100 with size 20 covers bytes 100 to 119.
    return std::string_view(bytes_).substr(entry.offset, entry.size);
}

TexturePtr Bundle::LoadTexture(const std::string& asset) {
    return textures_.Get(asset, [&]() -> TexturePtr {
        const auto* entry = Find(asset, BundleEntryKind::Picture);
        if (!entry) return nullptr;
        auto bytes = BytesOf(*entry);
        return DecodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), asset);
    });
}

SpritePtr Bundle::LoadSprite(const std::string& asset) {
    return sprites_.Get(asset, [&]() -> SpritePtr {
        // Going through LoadTexture lets a sprite share its pixels with a texture of the same name
        // that is still in the cache.
        auto texture = LoadTexture(asset);
        return texture ? MakeSprite(texture, asset) : nullptr;
    });
}

template <class T>
std::shared_ptr<const T> Bundle::LoadText(const std::string& asset, BundleEntryKind kind,
                                          std::map<std::string, std::shared_ptr<const T>>& cache) {
    // The caller's `kind` and `cache` must belong together: the cache is keyed by name alone, so
    // mixing kinds in one would return the wrong entry.
    return Memo(cache, asset, [&]() -> std::shared_ptr<const T> {
        const auto* entry = Find(asset, kind);
        if (!entry) return nullptr;
        auto text = std::make_shared<T>();
        text->name = asset;
        text->text = std::string(BytesOf(*entry));
        return text;
    });
}

SkeletonDataAssetPtr Bundle::LoadSkeletonData(const std::string& asset) {
    return LoadText(asset, BundleEntryKind::SkeletonData, skeletons_);
}

MaterialAssetPtr Bundle::LoadMaterial(const std::string& asset) {
    return LoadText(asset, BundleEntryKind::Material, materials_);
}

AudioClipPtr Bundle::LoadAudioClip(const std::string& asset) {
    return Memo(clips_, asset, [&]() -> AudioClipPtr {
        const auto* entry = Find(asset, BundleEntryKind::Audio);
        if (!entry) return nullptr;
        auto bytes = BytesOf(*entry);
        // A clip that cannot be decoded is remembered as null too, so its warning is logged once
        // per open bundle.
        return DecodeAudioClip(std::vector<uint8_t>(bytes.begin(), bytes.end()), asset);
    });
}

}  // namespace engine
