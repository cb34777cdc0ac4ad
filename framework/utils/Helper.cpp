/*
 * Counts day changes by comparing a stored date with the local clock, and switches canvas groups
 * on or off. SetNewDay stores the date that IsNewDay later reads under the same key.
 */
#include "framework/utils/Helper.h"

#include <algorithm>

#include "framework/utils/IGlobalSave.h"
#include "framework/utils/WallClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace TZ {
namespace {

// Drops the time of day, so 23:59 and 00:01 the next morning are one day apart. Division rounds
// down for times before 1970 too: -1 ms gives day -1, where plain division would give 0.
int64_t DayNumber(const engine::DateTime& d) {
    constexpr int64_t kDayMs = 86400000;
    int64_t ms = engine::Clock::ToUnixMs({d.year, d.month, d.day, 0, 0, 0, 0, 0});
    return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
}

}  // namespace

int Helper::IsNewDay(const std::string& Type) {
    IGlobalSave* save = IGlobalSave::Get();
    auto stored = save ? save->ReadDateTime(Type) : std::nullopt;
    if (!stored) return 1;  // yesterday
    int64_t days = DayNumber(WallClock().LocalNow()) - DayNumber(*stored);
    return static_cast<int>(std::max<int64_t>(0, days));
}

void Helper::SetNewDay(const std::string& Type) {
    IGlobalSave* save = IGlobalSave::Get();
    // With nothing stored, IsNewDay goes on returning 1.
    if (!save) {
        engine::LogDebug("SetNewDay " + Type + ": no global save yet");
        return;
    }
    engine::DateTime today = WallClock().LocalNow();
    today.hour = today.minute = today.second = today.millisecond = 0;
    save->SaveDateTime(Type, today);
}

void Helper::SetActive(engine::CanvasGroup* cg, bool isShow) {
    if (!cg) return;
    cg->blocksRaycasts = isShow;
    cg->interactable = isShow;
    cg->alpha = isShow ? 1.f : 0.f;
}

}  // namespace TZ
