// The contest's result screen at 1080×1920 with the offscreen renderer: one
// frame (game step and draw) of a win, the dressed character, the banner's
// turning light and the swinging roulette arrow.
#include <benchmark/benchmark.h>

#include "bench/support/OffscreenGame.h"
#include "framework/panels/PanelController.h"
#include "game/contest/PKData.h"
#include "game/dress/DressData.h"
#include "game/dress/records/ZafirelData.h"

namespace {

using bench::kFrame;

// A few pieces from different categories, so the character is dressed.
ZafirelData Outfit() {
    ZafirelData data;
    data.DressBodyDataDic = DressBodyMap{};
    for (int id : {71000201, 71000301, 71000553, 71000801})
        if (const auto* row = DressData::GetInstance().DressUpTableDic.Find(id))
            (*data.DressBodyDataDic)[row->BigEquipTypeID][row->SmallEquipType] = id;
    return data;
}

// The one game of this process with the result screen of a win open. Made
// whole in one constructor, so the singletons it brings up are destroyed
// after it at exit.
struct ResultGame : bench::OffscreenGame {
    ResultGame() : OffscreenGame("result") {
        PKData& pk = PKData::Instance();
        pk.pksceneID = 1;
        pk.SavePlayDressData(Outfit());
        pk.isPlayerWin = true;
        TZ::PanelController::Instance().Open("PKEndPanel");
        game->Advance(2.5, kFrame);  // the banner and the roulette are up
    }
    static ResultGame& Shared() {
        static ResultGame g;
        return g;
    }
};

void BM_ResultScreenFrame(benchmark::State& state) {
    ResultGame& g = ResultGame::Shared();
    if (!TZ::PanelController::Instance().Find("PKEndPanel")) state.SkipWithError("the result screen is not open");
    for (auto _ : state) g.game->Step(kFrame);
}
BENCHMARK(BM_ResultScreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
