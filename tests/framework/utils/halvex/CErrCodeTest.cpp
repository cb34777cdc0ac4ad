/*
 * Pins error codes to their numbers, so that inserting, removing or moving an entry shows up as a
 * failing test. Each table pairs a code with its expected value, and a loop compares the two.
 */
#include "framework/utils/halvex/CErrCode.h"

#include <gtest/gtest.h>

namespace {

using Halvex::Base::ErrCode::CErrCode;

TEST(CErrCodeTest, BlocksStartWithTheirGeneralError) {
    // Besides the first code of many blocks, the table takes codes from inside a block, such as
    // -10013 or -21727. Those catch a shift further down that leaves the block's first value as it
    // was. The pairs hold plain ints, so the codes must convert to int without a cast.
    const std::pair<int, int> cases[] = {
        {CErrCode::ERR_CommonSuccess, 0},
        {CErrCode::ERR_SYS_ERROR, -10001},
        {CErrCode::ERR_SYS_MODULE_NOT_FOUND, -10013},
        {CErrCode::ERR_BASE_BIT_PARAMETER_ERROR, -15001},
        {CErrCode::ERR_BASE_NET_SOCKET_TMPRECVQUEUENULL, -15042},
        {CErrCode::ERR_ACTIVITY_ERROR, -20000},
        {CErrCode::ERR_AI_PATH_CANNOT_MOVE, -20105},
        {CErrCode::ERR_ANIMATION_PARAMETER_ERROR, -20301},
        {CErrCode::ERR_CHARACTER_COLLECT_NOITEM, -20411},
        {CErrCode::ERR_CHAT_OWNCHANNEL_FULL, -20601},
        {CErrCode::ERR_EFFECT_CONFIG_NOT_FOUND, -20701},
        {CErrCode::ERR_GUIDANCE_ERROR, -20800},
        {CErrCode::ERR_INTERNATIONAL_ERROR, -21000},
        {CErrCode::ERR_LOG_TYPE_ERROR, -21101},
        {CErrCode::ERR_LOGIN_UIDPWD_ERROR, -21201},
        {CErrCode::ERR_MAIL_DELETE_UNREAD, -21309},
        {CErrCode::ERR_RELATION_ERROR, -21400},
        {CErrCode::ERR_RESOURCEHOLDER_ERROR, -21500},
        {CErrCode::ERR_REWARD_ERROR, -21600},
        {CErrCode::ERR_SKILL_WEAPON_HAS_MANGLED, -21727},
        {CErrCode::ERR_STATE_MACHINE_ERROR, -21800},
        {CErrCode::ERR_STORY_ERROR, -21900},
        {CErrCode::ERR_TASK_ERROR, -22000},
        {CErrCode::ERR_TRADE_NOTENOUGHMONEY, -22201},
        {CErrCode::ERR_UI_CONFIG_NOT_FOUND, -22301},
        {CErrCode::ERR_VERSION_VERSION_EXPIRED, -22502},
        {CErrCode::ERR_DATA_MANAGER_ERROR, -22600},
        {CErrCode::ERR_NET_PDU_UNKNOWN_VERSION, -22720},
        {CErrCode::ERR_ASSET_FOLDER_NOTEMPTY, -22920},
        {CErrCode::ERR_CONTROL_ERROR, -23000},
        {CErrCode::ERR_SCENE_CONFIG_LIST_TELEPORT_NOT_FOUND, -23106},
        {CErrCode::ERR_BASE_ZIP_ZIPDECOMPRESS_ERROR, -23205},
    };
    for (const auto& [code, value] : cases) {
        // A failure prints the two numbers but not the name of the code; look up the expected
        // number in the table to find the entry.
        EXPECT_EQ(code, value);
    }
}

// Some of these are the results that other tests expect from the helpers: -15008 for too few
// bytes, -15022 for an empty path given to a digest, -22918 for a folder that does not exist.
TEST(CErrCodeTest, CodesTheOperationsReturn) {
    const std::pair<int, int> cases[] = {
        {CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR, -15008},
        {CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, -15009},
        {CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR, -15010},
        {CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, -15011},
        {CErrCode::ERR_BASE_STRING_INPUT_ERROR, -15012},
        {CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR, -15015},
        {CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, -15016},
        {CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR, -15018},
        {CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR, -15022},
        {CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION, -15029},
        {CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION, -15030},
        {CErrCode::ERR_ASSET_FILE_NOT_FOUND, -22901},
        {CErrCode::ERR_ASSET_PATH_RW_ERROR, -22908},
        {CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR, -22912},
        {CErrCode::ERR_BASE_FILE_NO_EXIST_ERROR, -22915},
        {CErrCode::ERR_ASSET_FOLDER_NOTEXIST, -22918},
    };
    for (const auto& [code, value] : cases) {
        EXPECT_EQ(code, value);
    }
}

// Both names stand for -22709, so the number alone cannot tell a caller which of the two errors
// happened. The codes -22708 and -22711 on either side check that the shared value has not shifted
// its neighbours.
TEST(CErrCodeTest, TwoNamesShareOneNetworkCode) {
    EXPECT_EQ(CErrCode::ERR_NET_NOT_ENOUGH_BUFFER, -22709);
    EXPECT_EQ(CErrCode::ERR_NET_PDU_INVALID_FIELD, -22709);
    EXPECT_EQ(CErrCode::ERR_NET_TOO_MANY_CONNECTION, -22708);
    EXPECT_EQ(CErrCode::ERR_NET_CLOSED, -22711);
}

}  // namespace
