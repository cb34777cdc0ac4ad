#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A default character of "Table/default_character", keyed by saved-character slot + 1.
struct CharacterJsonObject : TZ::JsonBase {
    std::string initialDressup;
    std::string hairColor;
    std::string modelName;
};
TZ_TABLE_ROW(CharacterJsonObject, initialDressup, hairColor, modelName)
