#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// What a pet's gift changes in a contest while the pet is out.
enum class PetGiftType {
    None = 0,
    PKAddGold = 1,
    PKAddScore = 2,
    PKDecreaseNpcScore = 3,
};

// One pet of "Table/Pet". Number fields naming texts are language ids;
// '#'-lists of actions, speech lines and sounds match by index.
struct PetJsonObject : TZ::JsonBase {
    std::string Name;
    std::string path;  // asset group, lower-cased before loading
    int Age = 0;
    int Attribute = 0;
    int Introduction = 0;
    int Readme = 0;
    int GiftDes = 0;
    PetGiftType GiftType = PetGiftType::None;
    std::string GiftParam;  // "factor#limit", e.g. "0.1#30"
    std::string Idle;
    std::string AnimList;
    std::string Pos;  // "x,y"
    std::string Interact;
    std::string Reward;  // "type#value": 1 gold, 2 a dress; empty for none
    float Scale = 1;
    std::string Sound;
    std::string PKAnime;
    int PKWin = 0;
    int PKLose = 0;
};
TZ_TABLE_ROW(PetJsonObject, Name, path, Age, Attribute, Introduction, Readme, GiftDes, GiftType, GiftParam, Idle, AnimList, Pos,
             Interact, Reward, Scale, Sound, PKAnime, PKWin, PKLose)
