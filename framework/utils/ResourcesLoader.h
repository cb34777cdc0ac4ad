#pragma once
#include <map>
#include <string>

#include "framework/utils/SingleTon.h"
#include "platform/engine/Texture.h"

namespace TZ {

// Sprites by atlas: an atlas is the resource folder "Atlas/<name>", loaded
// on first use and kept until DesAtlas.
class ResourcesLoader : public SingleTon<ResourcesLoader> {
public:
    using SpriteAtlas = std::map<std::string, engine::SpritePtr>;
    std::map<std::string, SpriteAtlas> AtlasDic;

    // Nullable: null (logged) when the atlas has no such sprite.
    engine::SpritePtr GetSprite(const std::string& atlasName, const std::string& spriteName);
    void DesAtlas(const std::string& atlasName) { AtlasDic.erase(atlasName); }
    void UnloadAtlas();
};

}  // namespace TZ
