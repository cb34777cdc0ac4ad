#pragma once
#include "framework/utils/SlotSteps.h"

namespace TZ {

// The framework's own start steps, run by the launcher on FrameWorkInit in
// slot order, before the game starts. Each subsystem registers its step from
// its own code (QUEN_FRAMEWORK_INIT_STEP), so the launcher names none of them
// and the lower layers need not see the launcher.
enum class FrameworkInitSlot {
    CommonData = 0,       // TZ.CommonData.Init
    PanelController = 1,  // TZ.PanelController.Init
    ClickEffect = 2,      // ClickEffect.Init
    SDKManager = 3,       // TZ.SDKManager.Init
};

using FrameworkInitSteps = SlotSteps<FrameworkInitSlot, 4>;

}  // namespace TZ

#define QUEN_FRAMEWORK_INIT_CONCAT_INNER(a, b) a##b
#define QUEN_FRAMEWORK_INIT_CONCAT(a, b) QUEN_FRAMEWORK_INIT_CONCAT_INNER(a, b)
// QUEN_FRAMEWORK_INIT_STEP(CommonData, "TZ.CommonData.Init", [] { TZ::CommonData::Instance().Init(); });
#define QUEN_FRAMEWORK_INIT_STEP(Slot, Name, Fn)                                      \
    static const bool QUEN_FRAMEWORK_INIT_CONCAT(quenFrameworkInitStep_, __COUNTER__) = \
        ::TZ::FrameworkInitSteps::Register(::TZ::FrameworkInitSlot::Slot, Name, Fn)
