#include "sdk/analytics/PVX_SDK.h"

#include <cmath>

#include "framework/ui/CurrentBundleVersion.h"
#include "framework/utils/EnglishDateText.h"
#include "framework/utils/Saturating.h"
#include "framework/utils/Tools.h"
#include "framework/utils/WallClock.h"
#include "framework/utils/halvex/NumberText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SettingsStore.h"

namespace {

using TZ::EnglishDateText::Form;

constexpr int kChinaOffsetSeconds = 8 * 3600;
constexpr int64_t kDayMs = 86400000;

engine::SettingsStore& Store() { return engine::SettingsStore::Get(); }

engine::DateTime LocalAt(int64_t unixMs) { return engine::Clock::FromUnixMs(unixMs, TZ::WallClock().LocalOffsetSeconds()); }

int MsSinceStart() {
    if (!engine::Runtime::Exists()) return 0;
    return static_cast<int>(std::ceil(engine::Runtime::Current().time().realtimeSinceStartup * 1000.0));
}

}  // namespace

void PVX_SDK::InitAnalytics() {
    engine::LogInfo("1111");
    initTagetDay();
    SendAppOpen();
}

// Dates are always written in the English form here, so nothing needs the
// device's culture switched.
void PVX_SDK::initTagetDay() {
    registerDate = Store().GetString("registerDate");
    lastOpenDate = Store().GetString("lastOpenDate");
    if (registerDate.empty()) {
        const int64_t now = TZ::WallClock().NowUnixMs();
        registerDate = TZ::EnglishDateText::Write(engine::Clock::FromUnixMs(now, kChinaOffsetSeconds), Form::Short);
        lastOpenDate = registerDate;
        Store().SetString("registerDate", registerDate);
        Store().SetString("lastOpenDate", lastOpenDate);
    }
    openTimeTick();
}

void PVX_SDK::openTimeTick() {
    tick_.Kill();  // a second start must not count twice
    tick_ = TZ::Tools::Instance().RepeatInterval(
        false, -1, 1.f,
        [this] {
            if (!OnLineTime) return;
            double& seconds = OnLineTime();
            seconds += 1;
            if (seconds >= 20) SendRunTime();
        },
        nullptr);
}

void PVX_SDK::SendRunTime() {
    if (OnLineTime) OnLineTime() = 0;
}

nlohmann::json PVX_SDK::SendAppOpen() {
    nlohmann::json values = nlohmann::json::object();
    values["count"] = GetOpenCount();
    values["life_first"] = CheckLifeFirst();
    values["day_first"] = CheckDayFirst();
    return values;
}

int PVX_SDK::GetOpenCount() {
    int count = Store().GetInt("openCount", 1);
    int version = 0;
    Halvex::Base::TypeChange::NumberText::Parse(CurrentBundleVersion::version, version);
    if (version == Store().GetInt("lastVersion", 0)) {
        count = SaturatingAdd(count, 1);
    } else {
        Store().SetInt("lastVersion", version);
    }
    Store().SetInt("openCount", count);
    return count;
}

bool PVX_SDK::CheckLifeFirst() {
    const bool first = Store().GetInt("lifeFirst", 1) == 1;
    Store().SetInt("lifeFirst", 0);
    return first;
}

bool PVX_SDK::CheckDayFirst() {
    const int64_t now = TZ::WallClock().NowUnixMs();
    const engine::DateTime today = LocalAt(now);
    const engine::DateTime yesterday = LocalAt(now - kDayMs);
    const std::string saved = Store().GetString("lastDay", TZ::EnglishDateText::Write(yesterday, Form::General));
    auto last = TZ::EnglishDateText::Read(saved, Form::General);
    if (!last) {
        // A text that is no date must not stop the start: it counts as yesterday.
        engine::LogWarning("analytics: \"lastDay\" is no date (" + saved + "); taken as yesterday");
        last = yesterday;
    }
    if (last->year >= today.year && last->month >= today.month && last->day >= today.day) return false;
    Store().SetString("lastDay", TZ::EnglishDateText::Write(today, Form::General));
    return true;
}

int PVX_SDK::OnFocus(bool isFocus) {
    if (!isFocus) {
        focusTime = MsSinceStart();
        return 0;
    }
    return MsSinceStart() - focusTime;
}
