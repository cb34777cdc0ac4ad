// Opening a group bundle of 100 thumbnails and loading one sprite.
// Goals: under 2 ms cold (bundle not open yet), under 10 us warm.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/bundles/BundleCache.h"

namespace {

namespace fs = std::filesystem;

const fs::path& StreamingDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "quen_bundle_bench";
        const auto png = engine::AtomicFile::Read(fs::path(QUEN_GENERATED_DIR) / "bundles/thumb/Hair/71000001.png");
        std::vector<engine::BundleEntry> entries;
        for (int i = 0; i < 100; ++i) entries.push_back({std::to_string(71000000 + i), engine::BundleEntryKind::Picture, png.value()});
        engine::AtomicFile::Write(d / "thumb/hair.bytes", engine::BundleFormat::Encode(entries));
        return d;
    }();
    return dir;
}

void BM_BundleOpenAndSpriteCold(benchmark::State& state) {
    const fs::path& dir = StreamingDir();
    for (auto _ : state) {
        engine::BundleCache cache(dir);
        benchmark::DoNotOptimize(cache.Load<engine::Sprite>("thumb/Hair", "71000050"));
    }
}
BENCHMARK(BM_BundleOpenAndSpriteCold)->Unit(benchmark::kMicrosecond);

void BM_BundleSpriteWarm(benchmark::State& state) {
    engine::BundleCache cache(StreamingDir());
    cache.Load<engine::Sprite>("thumb/Hair", "71000050");
    for (auto _ : state) benchmark::DoNotOptimize(cache.Load<engine::Sprite>("thumb/Hair", "71000050"));
}
BENCHMARK(BM_BundleSpriteWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
