#pragma once
#include <functional>
#include <map>
#include <string>

#include "framework/utils/SingleTon.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {
class RawImage;
}

namespace TZ {

// Pictures from the app's data folder, cached by their relative name, and
// sprites and sounds from the engine's resources. Names from data must
// stay inside the data folder: ".." and absolute names are refused.
class LoadTools : public SingleTon<LoadTools> {
public:
    std::map<std::string, engine::TexturePtr> TextureDict;

    // Shows the picture `url` (relative to the data folder) on `targetImg`,
    // sized to it, then runs `action`. Uncached pictures load in a routine
    // of the target image, so nothing is shown on an image that is gone.
    void LoadWebImg(const std::string& url, float width, float height, engine::RawImage* targetImg,
                    std::function<void()> action);
    // Nullable: null when missing.
    static engine::SpritePtr loadResourcesSp(const std::string& url);
    // Nullable: null when missing.
    static engine::AudioClipPtr loadResourcesAudio(const std::string& url);
    void UnloadUnUserSprite(bool UnloadAll);
    static std::string getWebPath();

private:
    static void Show(engine::RawImage* target, const engine::TexturePtr& picture, const std::function<void()>& action);
    engine::Routine Load(std::string url, engine::RawImage* target, std::function<void()> action);
};

}  // namespace TZ
