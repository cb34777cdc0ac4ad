#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "framework/assets/ILoader.h"
#include "platform/engine/bundles/BundleCache.h"

namespace TZ {

// The game's loader: pictures of one item in the bundle "item/<name>",
// groups of sprites in "thumb/<group>", both opened from the streaming
// folder on first use and kept open (or remembered as missing) until
// UnloadUnUsedAtlas; templates from the resources, cached by path.
class AssetBundleLoader : public ILoader {
public:
    // Bundles from the running engine's streaming folder.
    AssetBundleLoader();
    explicit AssetBundleLoader(std::filesystem::path streamingRoot);

    engine::Routine Init() override;
    engine::TemplateData LoadPrefab(const std::string& path) override;
    // Nullable: null when the file is missing or refused; cached either way
    // under `abName` as asked.
    engine::BundlePtr GetAB(const std::string& abName);
    void UnloadUnUsedAtlas(bool UnloadAll) override;

    const engine::BundleCache& ABDict() const { return abDict_; }

protected:
    std::shared_ptr<const void> GroupAsset(const std::string& abPath, const std::string& spriteName, AssetKind kind) override;
    std::shared_ptr<const void> ABAsset(const std::string& abName, AssetKind kind) override;

private:
    std::shared_ptr<const void> LoadFrom(const std::string& bundleName, const std::string& asset, AssetKind kind);

    engine::BundleCache abDict_;
    std::map<std::string, engine::TemplateData> prefabs_;
};

}  // namespace TZ
