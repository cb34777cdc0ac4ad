// Peak resident memory over the player's road: the game binary plays the
// headless demo script on a fresh data folder and its ru_maxrss is reported.
// The whole road takes a minute or more, so the CI smoke step (which sets
// QUEN_BENCH_SMOKE) runs only the road's first screens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/GameProcess.h"

namespace {

const std::filesystem::path kRoad = std::filesystem::path(QUEN_CONTENT_DIR) / "demo.txt";
constexpr int kStartTaps = 2;  // the title, then home's dress button

// The road up to its `taps`-th tap, a second to settle, then quit.
std::string StartOfRoad(int taps) {
    std::ifstream in(kRoad);
    std::stringstream out;
    std::string line;
    while (taps > 0 && std::getline(in, line)) {
        out << line << "\n";
        if (line.rfind("tap ", 0) == 0) --taps;
    }
    out << "wait 1\nquit\n";
    return out.str();
}

void PlayRoad(benchmark::State& state, int width, int height, bool whole) {
    bench::FreshFolder scriptFolder("peakmem-script");
    std::filesystem::path script = kRoad;
    if (!whole) {
        script = scriptFolder.path() / "road-start.txt";
        std::ofstream(script) << StartOfRoad(kStartTaps);
    }
    bench::TimeScriptRuns(state, width, height, script);
}

const bool registered = [] {
    const bool smoke = std::getenv("QUEN_BENCH_SMOKE") != nullptr;
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const std::string size = "/" + std::to_string(w) + "x" + std::to_string(h);
        auto add = [&](const std::string& name, bool whole) {
            benchmark::RegisterBenchmark((name + size).c_str(), [=](benchmark::State& s) { PlayRoad(s, w, h, whole); })
                ->UseManualTime()
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
        };
        add("BM_PeakMemoryRoadStart", false);
        if (!smoke) add("BM_PeakMemoryRoad", true);
    }
    return true;
}();

}  // namespace
