/*
 * Gives event values their names for the event centre's messages, using the number as an index
 * into a table. The tables must follow the enumerations' order, while enumerations with one value
 * are compared directly. A value without a name gives "?".
 */
#include "framework/events/EventKeys.h"

#include <array>
#include <cstddef>

namespace {

// The sign is tested before the cast, because a negative int would become a huge size_t. With 8
// names, 7 gives the last one, while 8 and -1 give "?".
template <size_t N>
const char* NameAt(const std::array<const char*, N>& names, int value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : "?";
}

constexpr std::array<const char*, 8> kFrameNames{"OnMouseClickDown", "FrameWorkInit", "FrameWorkLanuch", "CustomInit",
                                                 "Update",           "OnAppHome",     "OnAppBack",       "Restore"};

// Covers values 0 to 40. With too few names this would still compile, and the tail would hold null
// pointers that NameAt hands out.
constexpr std::array<const char*, 41> kGameNames{
    "OneSceondTimeUp",  "UpdateDressGroup",    "UpdateDressMiddleFunctionUI", "UpdateDressTopFunctionUI",
    "UpdateDressRoleScale", "UpdateDressHairColor", "UpdateDressPanelUI",     "UpdateDressInterGiftBtn",
    "OpenDressItemVideoPanel", "InitDressRoleName", "UpdateHeadImage",        "InitDressOrPKUI",
    "UpdateGoldText",   "UpdateRedPoint",      "UpdateLanguageText",          "InitMusicData",
    "PlayMusic",        "StopMusic",           "PlaySound",                   "StopSound",
    "ContinueGuide",    "CloseGuide",          "UpdateCutUI",                 "ChangeMainBg",
    "ChangeSpineAction", "InitMainData",       "OpenMainUI",                  "PKReceiveGold",
    "ChangeDressItem",  "CheckRecommendDress", "GrowthRewad",                 "GrowthRewadClose",
    "ChoosePet",        "RetractPet",          "PkEnd",                       "StartLuckyWheel",
    "UpdateLuckyWheelTickets", "OpenUI",       "CloseUI",                     "GuideComplete",
    "GuideAllComplete"};

}  // namespace

namespace TZ {

const char* ToString(FrameEventType e) { return NameAt(kFrameNames, static_cast<int>(e)); }
const char* ToString(PanelEventType e) { return e == PanelEventType::PanelClose ? "PanelClose" : "?"; }
const char* ToString(CommonConfigEvent e) { return e == CommonConfigEvent::ConfigComplete ? "ConfigComplete" : "?"; }
const char* ToString(EventType e) { return e == EventType::HideBanner ? "HideBanner" : "?"; }

}  // namespace TZ

// Stands outside TZ beside its enumeration, so argument-dependent lookup finds it from the
// templates in TZ.
const char* ToString(EventType e) { return NameAt(kGameNames, static_cast<int>(e)); }
