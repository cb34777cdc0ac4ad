#pragma once
#include <functional>

#include "framework/utils/SingleTon.h"

// What the debug panel changes, filled in by the game at start: each action
// goes through the owner of the value (currency, lucky wheel, skeletons,
// outfit), which saves and announces it. An unset action does nothing.
class GMActions : public TZ::SingleTon<GMActions> {
public:
    std::function<void(int delta)> addGold;     // CurrencyData.GoldNum (adds)
    std::function<void(int delta)> addHearts;   // CurrencyData.HeartNum (adds)
    std::function<void(int delta)> addTickets;  // LuckyWheelData.Ticket, then SaveLuckyWheelData
    std::function<void()> pauseSpine;           // SpineManager.DisableAni
    std::function<bool()> isCleanAll;           // DressBodyData.IsCleanAll
    std::function<void(bool)> setCleanAll;
};
