/*
 * A plain table row: text, emoji and a like count starting at 0.
 */
#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A contest comment of "Table/comment".
struct DialogCommentJsonObject : TZ::JsonBase {
    std::string text;
    std::string emoji;
    int likes = 0;
};
TZ_TABLE_ROW(DialogCommentJsonObject, text, emoji, likes)
