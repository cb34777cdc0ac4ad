#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/assets/ILoader.h"

namespace dress_test {

// A tiny synthetic character in the skeleton runtime's format: the base
// body "10001" and items named by dress id. The body lacks "handR2" to
// "handR4", "handL2" to "handL4" and "hairback_colour".
//   1001 hair (+ 1001b back hair), 2001 dress with four arms, 2002 dress
//   with one arm, 3001 coat, 4001 skirt (one slot the body lacks, one
//   attachment its skin lacks), 5001 long-sleeve top with four arms, 9998
//   a file cut short that does not parse.
const std::map<std::string, std::string>& TinyRigGroups();

// A loader that hands out the tiny rig's skeleton data (pictures: solid
// 8x8 sprites named after the picture) and counts the skeleton requests.
class TinyRigLoader : public TZ::ILoader {
public:
    engine::Routine Init() override;
    engine::TemplateData LoadPrefab(const std::string&) override { return nullptr; }
    void UnloadUnUsedAtlas(bool) override {}

    std::map<std::string, int> skeletonRequests;  // by group

protected:
    std::shared_ptr<const void> GroupAsset(const std::string& abPath, const std::string& spriteName, TZ::AssetKind kind) override;
    std::shared_ptr<const void> ABAsset(const std::string&, TZ::AssetKind) override { return nullptr; }

private:
    std::map<std::string, engine::SpritePtr> sprites_;
};

}  // namespace dress_test
