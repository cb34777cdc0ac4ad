/*
 * Serves sprites from a two-level cache, atlas then sprite name, and loads misses from the
 * runtime's resources.
 */
#include "framework/utils/ResourcesLoader.h"

#include "platform/engine/Log.h"
#include "platform/engine/PathResolver.h"
#include "platform/engine/Runtime.h"

namespace TZ {

engine::SpritePtr ResourcesLoader::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    SpriteAtlas& atlas = AtlasDic[atlasName];
    if (auto it = atlas.find(spriteName); it != atlas.end()) return it->second;
    engine::SpritePtr sprite;
    // An unsafe name leaves `sprite` null and fails like a missing one. Failures are not cached,
    // so each repeat tries and logs again.
    if (engine::IsSafeRelativeName(atlasName) && engine::IsSafeRelativeName(spriteName))
        sprite = engine::Runtime::Current().resources().LoadSprite("Atlas/" + atlasName + "/" + spriteName);
    if (!sprite) {
        engine::LogError("图集" + atlasName + ":" + spriteName + "不存在，请检查！！！");
        return nullptr;
    }
    atlas[spriteName] = sprite;
    return sprite;
}

// Clears the engine's cache only; sprites held in AtlasDic stay.
void ResourcesLoader::UnloadAtlas() { engine::Runtime::Current().resources().ClearCache(); }

}  // namespace TZ
