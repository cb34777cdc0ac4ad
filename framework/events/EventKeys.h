#pragma once
// Every event value of the event centre, with the arguments its listeners
// take. Values are fixed: saved tutorial steps and other code refer to them.

namespace TZ {

// Framework phases.
enum class FrameEventType {
    OnMouseClickDown = 0,  // ()       each frame with a new touch
    FrameWorkInit = 1,     // ()       once at start: the framework's own start steps
    FrameWorkLanuch = 2,   // ()       one frame later: the game's start step
    CustomInit = 3,        // ()
    Update = 4,            // ()
    OnAppHome = 5,         // ()       focus lost
    OnAppBack = 6,         // (float)  focus regained: seconds away
    Restore = 7,           // (std::string) product id after a successful purchase
};

enum class PanelEventType {
    PanelClose = 0,  // (std::string) the closed panel's type name
};

enum class CommonConfigEvent {
    ConfigComplete = 0,  // ()
};

// The test advertising provider's own events.
enum class EventType {
    HideBanner = 0,  // ()
};

const char* ToString(FrameEventType e);
const char* ToString(PanelEventType e);
const char* ToString(CommonConfigEvent e);
const char* ToString(EventType e);

}  // namespace TZ

// The game's events.
enum class EventType {
    OneSceondTimeUp = 0,              // ()
    UpdateDressGroup = 1,             // (BigEquipType)
    UpdateDressMiddleFunctionUI = 2,  // ()
    UpdateDressTopFunctionUI = 3,     // (bool)
    UpdateDressRoleScale = 4,         // ()
    UpdateDressHairColor = 5,         // (std::string) hair colour
    UpdateDressPanelUI = 6,           // (bool, bool)
    UpdateDressInterGiftBtn = 7,      // ()
    OpenDressItemVideoPanel = 8,      // (int) dress id
    InitDressRoleName = 9,            // ()
    UpdateHeadImage = 10,             // ()
    InitDressOrPKUI = 11,             // ()
    UpdateGoldText = 12,              // ()
    UpdateRedPoint = 13,              // ()
    UpdateLanguageText = 14,          // ()
    InitMusicData = 15,               // ()
    PlayMusic = 16,                   // ()
    StopMusic = 17,                   // ()
    PlaySound = 18,                   // ()
    StopSound = 19,                   // ()
    ContinueGuide = 20,               // (GuideType)
    CloseGuide = 21,                  // ()
    UpdateCutUI = 22,                 // (std::string)
    ChangeMainBg = 23,                // (int) background index
    ChangeSpineAction = 24,           // (std::string) animation name
    InitMainData = 25,                // ()
    OpenMainUI = 26,                  // ()
    PKReceiveGold = 27,               // ()
    ChangeDressItem = 28,             // (int) dress id
    CheckRecommendDress = 29,         // (int) dress id
    GrowthRewad = 30,                 // (int) growth row id
    GrowthRewadClose = 31,            // ()
    ChoosePet = 32,                   // (PetEntity)
    RetractPet = 33,                  // ()
    PkEnd = 34,                       // ()
    StartLuckyWheel = 35,             // ()
    UpdateLuckyWheelTickets = 36,     // (int) tickets
    OpenUI = 37,                      // (std::string) panel type name
    CloseUI = 38,                     // (std::string) panel type name
    GuideComplete = 39,               // ()
    GuideAllComplete = 40,            // ()
};

const char* ToString(EventType e);
