/*
 * Builds what the asset tests load: PNG bytes made in memory, bundle and resource files in
 * temporary folders, and a runtime pointed at those folders.
 */
#include "tests/framework/assets/AssetFixture.h"

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/bundles/BundleCache.h"

namespace assetstest {

std::string SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    // The picture goes through a file in a temporary folder and is read back as bytes before that
    // folder is removed on return.
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "p.png").string();
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

AssetFixture::AssetFixture() {
    engine::RuntimeOptions o;
    o.dataDir = data.path();
    o.resourceRoots = {resources.path()};
    o.streamingDir = streaming.path();
    // The fake clock keeps real time out of the tests; they move on by calling Step.
    o.clock = std::make_shared<engine::FakeClock>();
    runtime = std::make_unique<engine::Runtime>(o);
}

void AssetFixture::WriteBundle(const std::string& name, std::vector<engine::BundleEntry> entries) const {
    const auto file = streaming.path() / engine::BundleCache::FileNameOf(name);
    // Names may hold a folder: "item/Coat01" becomes item/coat01.bytes, and a stream does not
    // create the missing item folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << engine::BundleFormat::Encode(std::move(entries));
}

void AssetFixture::WriteResource(const std::string& relativeFile, const std::string& text) const {
    const auto file = resources.path() / relativeFile;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // method returns.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace assetstest
