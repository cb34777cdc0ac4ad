/*
 * Shows pictures from the data folder through a cache keyed by name. LoadWebImg answers from
 * TextureDict at once or starts Load on the target image, which decodes the file, fills the cache
 * and ends in Show. Sprites and sounds bypass this cache and come from the runtime's resources.
 */
#include "framework/utils/LoadTools.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/PathResolver.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/ui/RawImage.h"

namespace TZ {

std::string LoadTools::getWebPath() { return "file://" + engine::Runtime::Current().dataDir().string() + "/"; }

void LoadTools::Show(engine::RawImage* target, const engine::TexturePtr& picture, const std::function<void()>& action) {
    target->SetTexture(picture);
    target->SetNativeSize();
    if (action) action();
}

// For a cached picture `action` runs before this returns; otherwise it runs in a later frame. It
// does not run for a null target or a failed load.
void LoadTools::LoadWebImg(const std::string& url, float /*width*/, float /*height*/, engine::RawImage* targetImg,
                           std::function<void()> action) {
    if (!targetImg) return;
    if (auto it = TextureDict.find(url); it != TextureDict.end()) {
        Show(targetImg, it->second, action);
        return;
    }
    targetImg->StartRoutine(Load(url, targetImg, std::move(action)));
}

// `url` and `action` are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
engine::Routine LoadTools::Load(std::string url, engine::RawImage* target, std::function<void()> action) {
    co_await engine::NextFrame();
    const auto& dataDir = engine::Runtime::Current().dataDir();
    engine::TexturePtr picture;
    if (auto file = engine::ResolveInside(dataDir, url)) {
        std::ifstream in(*file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An unreadable or empty file leaves `picture` null and so takes the same failure path as
        // a refused name. Failures are not cached, so the next request tries again.
        if (!bytes.empty()) picture = engine::DecodeImage(bytes, url);
    }
    if (!picture) {
        engine::LogError("LoadWebImg fail  url:" + getWebPath() + url);
        co_return;
    }
    TextureDict[url] = picture;
    Show(target, picture, action);  // the routine stops with its image
}

engine::SpritePtr LoadTools::loadResourcesSp(const std::string& url) {
    return engine::Runtime::Current().resources().LoadSprite(url);
}

engine::AudioClipPtr LoadTools::loadResourcesAudio(const std::string& url) {
    return engine::Audio::LoadFromResources(engine::Runtime::Current().resources(), url);
}

// The flag is ignored: the whole picture cache is dropped, and later requests read their files
// again.
void LoadTools::UnloadUnUserSprite(bool /*UnloadAll*/) {
    TextureDict.clear();
    engine::Runtime::Current().resources().ClearCache();
}

}  // namespace TZ
