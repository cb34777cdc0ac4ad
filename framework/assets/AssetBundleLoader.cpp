#include "framework/assets/AssetBundleLoader.h"

#include "platform/engine/Runtime.h"

namespace TZ {

AssetBundleLoader::AssetBundleLoader() : abDict_(engine::Runtime::Current().bundles().root()) {}

AssetBundleLoader::AssetBundleLoader(std::filesystem::path streamingRoot) : abDict_(std::move(streamingRoot)) {}

engine::Routine AssetBundleLoader::Init() {
    // Nothing is preloaded; bundles open when a view first asks.
    co_await engine::NextFrame();
}

engine::TemplateData AssetBundleLoader::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    engine::TemplateData data = engine::Resources::Get().LoadTemplate(path);
    prefabs_[path] = data;
    return data;
}

engine::BundlePtr AssetBundleLoader::GetAB(const std::string& abName) { return abDict_.Get(abName); }

std::shared_ptr<const void> AssetBundleLoader::GroupAsset(const std::string& abPath, const std::string& spriteName, AssetKind kind) {
    return LoadFrom("thumb/" + abPath, spriteName, kind);
}

std::shared_ptr<const void> AssetBundleLoader::ABAsset(const std::string& abName, AssetKind kind) {
    return LoadFrom("item/" + abName, abName, kind);
}

std::shared_ptr<const void> AssetBundleLoader::LoadFrom(const std::string& bundleName, const std::string& asset, AssetKind kind) {
    engine::BundlePtr bundle = GetAB(bundleName);
    if (!bundle) return nullptr;
    switch (kind) {
        case AssetKind::Sprite: return bundle->LoadSprite(asset);
        case AssetKind::Texture: return bundle->LoadTexture(asset);
        case AssetKind::SkeletonData: return bundle->LoadSkeletonData(asset);
        case AssetKind::Material: return bundle->LoadMaterial(asset);
        case AssetKind::AudioClip: return bundle->LoadAudioClip(asset);
    }
    return nullptr;
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool /*UnloadAll*/) {
    // Assets are shared: whatever a view still holds stays alive after its
    // bundle closes, and the rest is freed with the last holder, so there is
    // nothing further to destroy or collect.
    abDict_.UnloadAll();
    prefabs_.clear();
}

}  // namespace TZ
