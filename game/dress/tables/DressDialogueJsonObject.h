/*
 * A plain row of six integers, all starting at 0, and two texts; TZ_TABLE_ROW names the same eight
 * fields in the same order.
 */
#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A recommended outfit of "Table/dress_up_dialogue".
struct DressDialogueJsonObject : TZ::JsonBase {
    int dialogueC = 0;
    int dialogueE = 0;
    int dialogueF = 0;
    int dialogueD = 0;
    int dialogueA = 0;
    int dialogueB = 0;
    std::string Requirement;
    std::string Recommendation;
};
TZ_TABLE_ROW(DressDialogueJsonObject, dialogueC, dialogueE, dialogueF, dialogueD, dialogueA, dialogueB, Requirement, Recommendation)
