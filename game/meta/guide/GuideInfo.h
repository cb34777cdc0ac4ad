#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// One tutorial step of "Table/Guide". `ID` is also the id of the GuideID
// marker the step points at.
struct GuideInfo : TZ::JsonBase {
    int Type = 0;          // GuideStepType
    bool IsForce = false;  // click steps: dark mask (true) or a light hand
    int Order = 0;
    std::string Panel;      // panel type name the step acts on
    std::string Condition;  // "" (at once) or "UIClose#<panel>"
    float Time = 0;         // guidance seconds; 0 or less: until tapped
    std::string Param;      // hand direction (click) or breathing scale
    int Mask = 0;           // GuideMaskType, forced click only
    std::string TipOffset;
    int TipLan = 0;
    std::string StartLog;
    std::string EndLog;
    int ExceptionLan = 0;  // toast text when the target is missing
    int ABTest = 0;        // the A/B group the row belongs to
};
TZ_TABLE_ROW(GuideInfo, Type, IsForce, Order, Panel, Condition, Time, Param, Mask, TipOffset, TipLan, StartLog, EndLog,
             ExceptionLan, ABTest)
