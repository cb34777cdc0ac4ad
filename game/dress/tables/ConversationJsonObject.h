#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A home-screen line of "Table/conversation", keyed by stringID.
struct ConversationJsonObject : TZ::JsonBase {
    std::string languageID;
};
TZ_TABLE_ROW(ConversationJsonObject, languageID)
