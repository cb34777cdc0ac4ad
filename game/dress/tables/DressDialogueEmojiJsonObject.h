#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A dressing reaction of "Table/emoji".
struct DressDialogueEmojiJsonObject : TZ::JsonBase {
    std::string desc;
    std::string param1;
};
TZ_TABLE_ROW(DressDialogueEmojiJsonObject, desc, param1)
