// Opening a group bundle of 100 thumbnails and loading one sprite.
// Goals: under 2 ms cold (bundle not open yet), under 10 us warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundles/BundleCache.h"

namespace {

namespace fs = std::filesystem;

// A 160x160 thumbnail of the benchmark's own: a diagonal blend, so the PNG
// is not a trivially packed single colour.
std::string ThumbnailPng() {
    engine::Texture picture;
    picture.width = picture.height = 160;
    picture.rgba.resize(160 * 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            picture.rgba[static_cast<size_t>(y) * 160 + x] =
                engine::PackRGBA(static_cast<uint8_t>(x + y), static_cast<uint8_t>(2 * x), static_cast<uint8_t>(255 - y), 255);
    const std::vector<uint8_t> png = engine::EncodePng(picture);
    if (png.empty()) throw std::runtime_error("BundleBench: the thumbnail does not encode");
    return std::string(png.begin(), png.end());
}

const fs::path& StreamingDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "quen_bundle_bench";
        const std::string png = ThumbnailPng();
        std::vector<engine::BundleEntry> entries;
        for (int i = 0; i < 100; ++i) entries.push_back({std::to_string(71000000 + i), engine::BundleEntryKind::Picture, png});
        if (!engine::AtomicFile::Write(d / "thumb/hair.bytes", engine::BundleFormat::Encode(entries)))
            throw std::runtime_error("BundleBench: cannot write " + (d / "thumb/hair.bytes").string());
        return d;
    }();
    return dir;
}

void BM_BundleOpenAndSpriteCold(benchmark::State& state) {
    const fs::path& dir = StreamingDir();
    for (auto _ : state) {
        engine::BundleCache cache(dir);
        if (!cache.Load<engine::Sprite>("thumb/Hair", "71000050")) {
            state.SkipWithError("sprite not found in the bundle");
            break;
        }
    }
}
BENCHMARK(BM_BundleOpenAndSpriteCold)->Unit(benchmark::kMicrosecond);

void BM_BundleSpriteWarm(benchmark::State& state) {
    engine::BundleCache cache(StreamingDir());
    // Held, as the view showing it would: a picture nobody holds is not kept.
    const auto shown = cache.Load<engine::Sprite>("thumb/Hair", "71000050");
    if (!shown) {
        state.SkipWithError("sprite not found in the bundle");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(cache.Load<engine::Sprite>("thumb/Hair", "71000050"));
}
BENCHMARK(BM_BundleSpriteWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
