#pragma once
#include <array>
#include <functional>
#include <string>

// The game's start steps in their fixed order. Each data singleton
// registers its own Init from its own file (QUEN_GAME_START_STEP), so the
// entry class, which sits below the contest and meta code, names none of
// them. The data steps run first; the guide step runs after InitMusicData.
enum class GameStartSlot {
    GameData = 0,
    SpineManager,
    DressData,
    WorksData,
    CurrencyData,
    MainData,
    ShopData,
    GrowthData,
    PKData,
    DailyDataManager,
    PetManager,
    LuckyWheelManager,
    GuideManager,
};

class GameStartSteps {
public:
    static constexpr int kDataSlotCount = 12;  // GameData .. LuckyWheelManager
    static constexpr int kSlotCount = 13;
    struct Step {
        std::string name;  // empty: nothing registered in this slot
        std::function<void()> run;
    };
    using Table = std::array<Step, kSlotCount>;

    // A later registration of the same slot replaces the earlier one.
    static bool Register(GameStartSlot slot, std::string name, std::function<void()> run);
    static const Step& Get(GameStartSlot slot);
    // Runs the step of `slot`; an empty slot is logged and skipped.
    static void Run(GameStartSlot slot);
    // Puts in a whole table and returns the old one (tests run recorders).
    static Table Swap(Table table);
};

#define QUEN_GAME_START_CONCAT_INNER(a, b) a##b
#define QUEN_GAME_START_CONCAT(a, b) QUEN_GAME_START_CONCAT_INNER(a, b)
// QUEN_GAME_START_STEP(PKData, [] { PKData::GetInstance().Init(); });
#define QUEN_GAME_START_STEP(Slot, Fn)                                                  \
    static const bool QUEN_GAME_START_CONCAT(quenGameStartStep_, __COUNTER__) =         \
        ::GameStartSteps::Register(::GameStartSlot::Slot, #Slot ".Init", Fn)
