#include "sdk/analytics/SDKID.h"

#include "framework/language/CommonData.h"
#include "framework/launch/GameLanuch.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "sdk/core/records/JsonFields.h"

namespace {
SDKIDIDConfig& Config() {
    static SDKIDIDConfig config;
    return config;
}

engine::Routine RequestTimerStep() {
    co_await engine::Seconds(1);
    auto& common = TZ::CommonData::Instance();
    if (!common.adsrequire) {
        common.adstime += 1;
        if (common.repetitiontime <= common.adstime) {
            common.adsrequire = true;
            common.adstime = 0;
        }
    }
    if (!common.insertrequire) {
        common.inserttime += 1;
        if (common.repetitiontime <= common.inserttime) {
            common.insertrequire = true;
            common.inserttime = 0;
        }
    }
}
}  // namespace

const SDKIDIDConfig& SDKIDIDConfig::Get() {
    static uint64_t loadedFor = 0;
    if (engine::Runtime::Exists() && loadedFor != engine::Runtime::Current().serial()) {
        loadedFor = engine::Runtime::Current().serial();
        Reload();
    }
    return Config();
}

void SDKIDIDConfig::Reload() {
    Config() = SDKIDIDConfig{};
    if (!engine::Runtime::Exists()) return;
    if (auto text = engine::Runtime::Current().resources().LoadText("Config/SDKIDIDConfig"))
        Config() = Kp::ParseRecord<SDKIDIDConfig>(*text);
}

void ADSTools::initTimer() {
    if (auto* launcher = TZ::GameLanuch::instance.get()) launcher->StartRoutine(RequestTimerStep());
}
