#pragma once
#include <array>
#include <functional>
#include <string>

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

class FrameworkInitSteps {
public:
    static constexpr int kSlotCount = 4;
    struct Step {
        std::string name;  // empty: nothing registered in this slot
        std::function<void()> run;
    };
    using Table = std::array<Step, kSlotCount>;

    // A later registration of the same slot replaces the earlier one.
    static bool Register(FrameworkInitSlot slot, std::string name, std::function<void()> run);
    static const Step& Get(FrameworkInitSlot slot);
    // Puts in a whole table and returns the old one (tests run fake steps).
    static Table Swap(Table table);
};

}  // namespace TZ

#define QUEN_FRAMEWORK_INIT_CONCAT_INNER(a, b) a##b
#define QUEN_FRAMEWORK_INIT_CONCAT(a, b) QUEN_FRAMEWORK_INIT_CONCAT_INNER(a, b)
// QUEN_FRAMEWORK_INIT_STEP(CommonData, "TZ.CommonData.Init", [] { TZ::CommonData::Instance().Init(); });
#define QUEN_FRAMEWORK_INIT_STEP(Slot, Name, Fn)                                      \
    static const bool QUEN_FRAMEWORK_INIT_CONCAT(quenFrameworkInitStep_, __COUNTER__) = \
        ::TZ::FrameworkInitSteps::Register(::TZ::FrameworkInitSlot::Slot, Name, Fn)
