/*
 * Turns JSON text and a picture lookup into skeleton data the first time it is asked for, then
 * hands out the same shared result. FromResources builds such an asset from resource files, with a
 * lookup that loads pictures on demand.
 */
#include "platform/skeleton/SkeletonDataAsset.h"

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace skeleton {

SkeletonDataAsset::SkeletonDataAsset(std::string name, std::string json, PictureLookup pictures)
    : name_(std::move(name)), json_(std::move(json)), pictures_(std::move(pictures)) {}

SkeletonDataPtr SkeletonDataAsset::GetSkeletonData(bool quiet) {
    // A failure is remembered too, since the text is dropped after the first attempt and could not
    // be read again.
    if (data_ || failed_) return data_;
    std::string error;
    data_ = ReadSkeletonJson(json_, pictures_, error);
    if (!data_) {
        failed_ = true;
        if (!quiet) engine::LogError("skeleton data " + name_ + ": " + error);
    }
    json_.clear();
    pictures_ = nullptr;
    return data_;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromResources(const std::string& path) {
    auto text = engine::Resources::Get().LoadText(path);
    if (!text) return nullptr;
    // Keeps the trailing slash: "a/b/c" gives "a/b/". Without a slash, npos + 1 wraps to 0 and the
    // folder is empty.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    auto cache = std::make_shared<std::map<std::string, engine::SpritePtr>>();
    PictureLookup pictures = [folder, cache](const std::string& picture) -> engine::SpritePtr {
        // Misses are stored as null, so a missing picture is searched for just once.
        if (auto it = cache->find(picture); it != cache->end()) return it->second;
        engine::SpritePtr sprite;
        auto file = engine::Resources::Get().FindFile(folder + picture, {".png", ".svg"});
        if (auto texture = file ? engine::LoadImageFile(file->string()) : nullptr)
            sprite = engine::MakeSprite(texture, picture);
        (*cache)[picture] = sprite;
        return sprite;
    };
    return std::make_shared<SkeletonDataAsset>(path, std::move(*text), std::move(pictures));
}

}  // namespace skeleton
