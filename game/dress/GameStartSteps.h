#pragma once
#include "framework/utils/SlotSteps.h"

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

class GameStartSteps : public TZ::SlotSteps<GameStartSlot, 13> {
public:
    static constexpr int kDataSlotCount = 12;  // GameData .. LuckyWheelManager
    // Runs the step of `slot`; an empty slot is logged and skipped.
    static void Run(GameStartSlot slot);
};

#define QUEN_GAME_START_CONCAT_INNER(a, b) a##b
#define QUEN_GAME_START_CONCAT(a, b) QUEN_GAME_START_CONCAT_INNER(a, b)
// QUEN_GAME_START_STEP(PKData, [] { PKData::GetInstance().Init(); });
#define QUEN_GAME_START_STEP(Slot, Fn)                                                  \
    static const bool QUEN_GAME_START_CONCAT(quenGameStartStep_, __COUNTER__) =         \
        ::GameStartSteps::Register(::GameStartSlot::Slot, #Slot ".Init", Fn)
