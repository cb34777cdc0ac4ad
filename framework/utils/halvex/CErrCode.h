/*
 * Gives failures fixed negative numbers and success zero, so that a function can return its status
 * as an int and hand the real result back through a reference parameter. The folder listing and
 * the file and folder digests work this way: they return a constant from here on failure and a
 * plain 0 on success, and BuildDirectoryMd5 passes the listing's code on unchanged. The class
 * holds no state and serves only as a scope for compile-time constants. Callers test against zero,
 * so a new code must never be zero, and it needs a value of its own to be told apart.
 */
#pragma once

// Result codes of the utility library and of the game framework domains.
// Codes are negative and grouped per domain in blocks of hundreds; the first
// code of a block is that domain's general error.
namespace Halvex::Base::ErrCode {

// Static constexpr members are implicitly inline, so the header can be included in many source
// files without a separate definition, and the names can be used as case labels. The values are
// compiled into each user: after a number changes, everything that includes this header has to be
// rebuilt, or two parts of the program will disagree about a code.
class CErrCode {
public:
    // Success
    static constexpr int ERR_CommonSuccess = 0;

    // System
    static constexpr int ERR_SYS_ERROR = -10001;
    // This block and the base library block count from one past a round number, while the domain
    // blocks from -20000 on start on an exact hundred.
    static constexpr int ERR_SYS_NOT_ENOUGH_MEMORY = -10002;
    // Separate from ERR_NET_TIMEOUT (-22702), so code that handles time-outs has to test for each
    // value it can receive.
    static constexpr int ERR_SYS_TIMEOUT = -10003;
    static constexpr int ERR_SYS_THREAD_ERROR = -10004;
    static constexpr int ERR_SYS_COROUTINE_ERROR = -10005;
    // Codes have no hierarchy. A test for equality with this value does not match the narrower
    // text codes after it, -10007 to -10011, so a caller interested in all of them must compare
    // with each or with the range.
    static constexpr int ERR_SYS_TXT_ERROR = -10006;
    static constexpr int ERR_SYS_TXT_LENGTH_ERROR = -10007;
    static constexpr int ERR_SYS_TXT_LENGTH_TOO_SHORT = -10008;
    static constexpr int ERR_SYS_TXT_LENGTH_TOO_LONG = -10009;
    static constexpr int ERR_SYS_TXT_LENGTH_INVALID_CHAR = -10010;
    static constexpr int ERR_SYS_TXT_IS_EMPTY = -10011;
    static constexpr int ERR_SYS_MODULE_ERROR = -10012;
    static constexpr int ERR_SYS_MODULE_NOT_FOUND = -10013;

    // Base library
    static constexpr int ERR_BASE_BIT_PARAMETER_ERROR = -15001;
    // One unbroken run from -15001 to -15042 serves many areas of the library, and it opens with a
    // specific code. Related codes are therefore not always neighbours: the DES codes are -15002
    // and -15005, the RSA codes -15003 and -15006.
    static constexpr int ERR_BASE_DES_PARAMETER_ERROR = -15002;
    static constexpr int ERR_BASE_RSA_PARAMETER_ERROR = -15003;
    static constexpr int ERR_BASE_EVENTDISPATCHER_NO_EXIST_ERROR = -15004;
    static constexpr int ERR_BASE_DES_GENERATEKEY_ERROR = -15005;
    static constexpr int ERR_BASE_RSA_GENERATEKEY_ERROR = -15006;
    static constexpr int ERR_BASE_TYPECOVER_STRING_PARAMETER_ERROR = -15007;
    static constexpr int ERR_BASE_TYPECOVER_LENGTH_ERROR = -15008;
    static constexpr int ERR_BASE_TYPE_CHANGE_ERROR = -15009;
    static constexpr int ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR = -15010;
    static constexpr int ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR = -15011;
    static constexpr int ERR_BASE_STRING_INPUT_ERROR = -15012;
    static constexpr int ERR_BASE_STRING_OLDVALUE_ERROR = -15013;
    static constexpr int ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR = -15014;
    static constexpr int ERR_BASE_STRING_NOTMATCH_ERROR = -15015;
    static constexpr int ERR_BASE_STRING_PARAMETER_ERROR = -15016;
    static constexpr int ERR_BASE_STRING_STYLE_ERROR = -15017;
    static constexpr int ERR_BASE_STRING_PARAMETER_LENGTH_ERROR = -15018;
    static constexpr int ERR_BASE_TIMEDATE_PARAMETER_ERROR = -15019;
    static constexpr int ERR_BASE_TIMEDATE_DATEDIFF_EXCEPTION = -15020;
    static constexpr int ERR_BASE_TIMEDATE_EXCEPTION = -15021;
    // Returned for an empty name by BuildDirectoryMd5 and also by BuildFileMd5, so it does not
    // prove that a folder was being hashed.
    static constexpr int ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR = -15022;
    static constexpr int ERR_BASE_PB_REGISTER_REPEAT = -15023;
    static constexpr int ERR_BASE_PB_REGISTER_NULL = -15024;
    static constexpr int ERR_BASE_PB_REGISTER_NOTFOUND = -15025;
    static constexpr int ERR_BASE_PB_SERIAL_ERROR = -15026;
    // The HTTP codes (-15027 to -15031) and socket codes (-15032 to -15042) lie far from the
    // ERR_NET block at -22700. A check for network failures by range has to cover both places.
    static constexpr int ERR_BASE_NET_HTTP_URIREPEAT = -15027;
    static constexpr int ERR_BASE_NET_HTTP_URIISNULL = -15028;
    static constexpr int ERR_BASE_NET_HTTP_GETEXCEPTION = -15029;
    static constexpr int ERR_BASE_NET_HTTP_POSTEXCEPTION = -15030;
    static constexpr int ERR_BASE_NET_HTTP_POSTSTREAMERROR = -15031;
    static constexpr int ERR_BASE_NET_SOCKET_ISCONNECTED = -15032;
    static constexpr int ERR_BASE_NET_SOCKET_CONNEXCEPTION = -15033;
    static constexpr int ERR_BASE_NET_SOCKET_DISCONNECT = -15034;
    static constexpr int ERR_BASE_NET_SOCKET_SENDEXCEPTION = -15035;
    static constexpr int ERR_BASE_NET_SOCKET_RECVEXCEPTION = -15036;
    static constexpr int ERR_BASE_NET_SOCKET_MSGNOTENOUGHT = -15037;
    static constexpr int ERR_BASE_NET_SOCKET_MSGDECODEERR = -15038;
    static constexpr int ERR_BASE_NET_SOCKET_NETSTATEERR = -15039;
    static constexpr int ERR_BASE_NET_SOCKET_NOCREATECLIENT = -15040;
    static constexpr int ERR_BASE_NET_SOCKET_RECVQUEUENULL = -15041;
    // Last value of the run. A further library code continues at -15043, since inserting one
    // higher up would shift the numbers of those below it.
    static constexpr int ERR_BASE_NET_SOCKET_TMPRECVQUEUENULL = -15042;

    // Activity
    static constexpr int ERR_ACTIVITY_ERROR = -20000;

    // AI and path finding
    static constexpr int ERR_AI_ERROR = -20100;
    static constexpr int ERR_AI_PATH_ERROR = -20101;
    static constexpr int ERR_AI_PATH_CANNOT_ARRIVAL = -20102;
    // Nonzero like its neighbours, so a plain test against 0 counts it as a failure. A caller that
    // wants to treat arrival differently must compare with this value first.
    static constexpr int ERR_AI_PATH_HAS_ARRIVAL = -20103;
    static constexpr int ERR_AI_PATH_HAS_OBST = -20104;
    static constexpr int ERR_AI_PATH_CANNOT_MOVE = -20105;

    // Animation
    static constexpr int ERR_ANIMATION_ERROR = -20300;
    // Blocks need not follow each other directly: no code is defined between -20105 and -20300.
    static constexpr int ERR_ANIMATION_PARAMETER_ERROR = -20301;

    // Character
    static constexpr int ERR_CHARACTER_ERROR = -20400;
    static constexpr int ERR_CHARACTER_CONFIG_CLOTH_ERROR = -20401;
    static constexpr int ERR_CHARACTER_CONFIG_WEAPON_ERROR = -20402;
    static constexpr int ERR_CHARACTER_CONFIG_NPC_ERROR = -20403;
    static constexpr int ERR_CHARACTER_CONFIG_OGRE_ERROR = -20404;
    static constexpr int ERR_CHARACTER_CONFIG_ITEM_ERROR = -20405;
    static constexpr int ERR_CHARACTER_CONFIG_ACTION_ERROR = -20406;
    static constexpr int ERR_CHARACTER_NOT_FOUND = -20407;
    static constexpr int ERR_CHARACTER_NO_SELECTION = -20408;
    static constexpr int ERR_CHARACTER_TOO_MANY_ROLES = -20409;
    static constexpr int ERR_CHARACTER_COLLECT_NOTASK = -20410;
    static constexpr int ERR_CHARACTER_COLLECT_NOITEM = -20411;

    // Chat
    static constexpr int ERR_CHAT_ERROR = -20600;
    static constexpr int ERR_CHAT_OWNCHANNEL_FULL = -20601;

    // Effects
    static constexpr int ERR_EFFECT_ERROR = -20700;
    static constexpr int ERR_EFFECT_CONFIG_NOT_FOUND = -20701;

    // Guidance
    static constexpr int ERR_GUIDANCE_ERROR = -20800;

    // International
    static constexpr int ERR_INTERNATIONAL_ERROR = -21000;

    // Log
    static constexpr int ERR_LOG_ERROR = -21100;
    static constexpr int ERR_LOG_TYPE_ERROR = -21101;

    // Login
    static constexpr int ERR_LOGIN_ERROR = -21200;
    static constexpr int ERR_LOGIN_UIDPWD_ERROR = -21201;

    // Mail
    static constexpr int ERR_MAIL_GM_ERROR = -21300;
    static constexpr int ERR_MAIL_NO_RECEIVER = -21301;
    static constexpr int ERR_MAIL_NO_TITLE = -21302;
    static constexpr int ERR_MAIL_SENDSELF = -21303;
    static constexpr int ERR_MAIL_NO_SELECTED_MAIL = -21304;
    static constexpr int ERR_MAIL_HAVE_UNREAD = -21305;
    static constexpr int ERR_MAIL_NO_SELECTED_ITEM = -21306;
    static constexpr int ERR_MAIL_NOT_ENOUGH_MONEY = -21307;
    static constexpr int ERR_MAIL_ITEMS_FULL = -21308;
    static constexpr int ERR_MAIL_DELETE_UNREAD = -21309;

    // Relation
    static constexpr int ERR_RELATION_ERROR = -21400;

    // Resource holder
    static constexpr int ERR_RESOURCEHOLDER_ERROR = -21500;

    // Reward
    static constexpr int ERR_REWARD_ERROR = -21600;

    // Skill
    static constexpr int ERR_SKILL_ERROR = -21700;
    // The skill codes run without a gap in three stretches: -21701 to -21710 for general
    // conditions, -21711 to -21723 for the target and -21724 to -21727 for the weapon. The
    // stretches touch, so a new target code cannot be placed beside the others without moving the
    // weapon codes.
    static constexpr int ERR_SKILL_NOT_ENOUGH_HP = -21701;
    static constexpr int ERR_SKILL_NOT_ENOUGH_MP = -21702;
    static constexpr int ERR_SKILL_NOT_ENOUGH_ITEM = -21703;
    static constexpr int ERR_SKILL_YOU_ARE_DIED = -21704;
    static constexpr int ERR_SKILL_COOL_DOWN = -21705;
    static constexpr int ERR_SKILL_IN_PROTECTION = -21706;
    static constexpr int ERR_SKILL_IN_NEUTRALITY = -21707;
    static constexpr int ERR_SKILL_PK_FREE = -21708;
    static constexpr int ERR_SKILL_ON_RIDE = -21709;
    static constexpr int ERR_SKILL_STATE_ERROR = -21710;
    // The broad target code is a value of its own, so testing for it does not catch the specific
    // target codes that follow.
    static constexpr int ERR_SKILL_TARGET_ERROR = -21711;
    static constexpr int ERR_SKILL_TARGET_NONE = -21712;
    static constexpr int ERR_SKILL_TARGET_IS_DEAD = -21713;
    static constexpr int ERR_SKILL_TARGET_IS_LIVING = -21714;
    static constexpr int ERR_SKILL_TARGET_IS_INVALID = -21715;
    static constexpr int ERR_SKILL_TARGET_IS_ENEMY = -21716;
    static constexpr int ERR_SKILL_TARGET_IN_PROTECTION = -21717;
    static constexpr int ERR_SKILL_TARGET_PK_FREE = -21718;
    static constexpr int ERR_SKILL_TARGET_NOT_IN_RANGE = -21719;
    static constexpr int ERR_SKILL_TARGET_IS_YOURSELF = -21720;
    static constexpr int ERR_SKILL_TARGET_IS_YOUR_SIDE = -21721;
    static constexpr int ERR_SKILL_TARGET_IS_YOUR_BABY = -21722;
    static constexpr int ERR_SKILL_TARGET_IS_NPC = -21723;
    static constexpr int ERR_SKILL_WEAPON_ERROR = -21724;
    static constexpr int ERR_SKILL_WEAPON_NOT_EQUIP = -21725;
    static constexpr int ERR_SKILL_WEAPON_NOT_MATCH = -21726;
    static constexpr int ERR_SKILL_WEAPON_HAS_MANGLED = -21727;

    // State machine
    static constexpr int ERR_STATE_MACHINE_ERROR = -21800;

    // Story
    static constexpr int ERR_STORY_ERROR = -21900;

    // Task
    static constexpr int ERR_TASK_ERROR = -22000;

    // Trade
    static constexpr int ERR_TRADE_ERROR = -22200;
    static constexpr int ERR_TRADE_NOTENOUGHMONEY = -22201;

    // UI
    static constexpr int ERR_UI_ERROR = -22300;
    static constexpr int ERR_UI_CONFIG_NOT_FOUND = -22301;

    // Version
    static constexpr int ERR_VERSION_ERROR = -22500;
    // The block goes from -22500 straight to -22502. Codes are not a dense index, so a table of
    // messages should be keyed by value and not by distance from the start of a block.
    static constexpr int ERR_VERSION_VERSION_EXPIRED = -22502;

    // Data manager
    static constexpr int ERR_DATA_MANAGER_ERROR = -22600;

    // Network
    static constexpr int ERR_NET_ERROR = -22700;
    static constexpr int ERR_NET_CONNECTION_ERROR = -22701;
    static constexpr int ERR_NET_TIMEOUT = -22702;
    static constexpr int ERR_NET_IP_ERROR = -22703;
    static constexpr int ERR_NET_IP_BIND_ERROR = -22704;
    static constexpr int ERR_NET_SERVER_START_ERROR = -22705;
    static constexpr int ERR_NET_RECV_DATA_ERROR = -22706;
    static constexpr int ERR_NET_SEND_DATA_ERROR = -22707;
    static constexpr int ERR_NET_TOO_MANY_CONNECTION = -22708;
    // These two names have always shared one value; callers use either.
    static constexpr int ERR_NET_NOT_ENOUGH_BUFFER = -22709;
    // Because the value is shared, one switch cannot have case labels for both names, as duplicate
    // labels do not compile. A table keyed by code can hold only one text for the two, and a
    // logged -22709 does not tell which was meant.
    static constexpr int ERR_NET_PDU_INVALID_FIELD = -22709;
    // The value -22710 is skipped here, and so is -22719 further down.
    static constexpr int ERR_NET_CLOSED = -22711;
    static constexpr int ERR_NET_INVALID = -22712;
    static constexpr int ERR_NET_PDU_ERROR = -22713;
    static constexpr int ERR_NET_PDU_LENGTH_ERROR = -22714;
    static constexpr int ERR_NET_PDU_PARSEC_ERROR = -22715;
    static constexpr int ERR_NET_PDU_CHECKSUM_ERROR = -22716;
    static constexpr int ERR_NET_PDU_INVALID_PROTOCOL = -22717;
    static constexpr int ERR_NET_PDU_TIMEC_OUT = -22718;
    static constexpr int ERR_NET_PDU_UNKNOWN_VERSION = -22720;

    // Assets and files
    static constexpr int ERR_ASSET_ERROR = -22900;
    // BuildFileMd5 returns this in three cases: the name is a folder, the file cannot be opened,
    // or reading breaks off. Receiving it does not prove that the file is missing.
    static constexpr int ERR_ASSET_FILE_NOT_FOUND = -22901;
    static constexpr int ERR_ASSET_FILE_RW_ERROR = -22902;
    static constexpr int ERR_ASSET_FILE_DISK_FULL = -22903;
    static constexpr int ERR_ASSET_FILE_LOAD_ERROR = -22904;
    // GetFileNames does not use this for a folder it cannot find; it answers with
    // ERR_ASSET_FOLDER_NOTEXIST.
    static constexpr int ERR_ASSET_PATH_NOT_FOUND = -22905;
    static constexpr int ERR_ASSET_PATH_CREATE_ERROR = -22906;
    static constexpr int ERR_ASSET_PATH_CHANEC_ERROR = -22907;
    // GetFileNames returns this when the walk through a folder fails at its start or part of the
    // way, or when an exception is raised during it. The list of names is empty in that case.
    static constexpr int ERR_ASSET_PATH_RW_ERROR = -22908;
    static constexpr int ERR_ASSET_PARAMETER_NULL = -22909;
    static constexpr int ERR_ASSET_LOAD_STYLE_NOT_FOUND = -22910;
    static constexpr int ERR_ASSET_LOADED_OBJECT_NOT_FOUND = -22911;
    // GetFileNames returns this for an empty path, before it touches the file system.
    static constexpr int ERR_ASSET_FILE_ARGUMENT_ERROR = -22912;
    static constexpr int ERR_ASSET_FILE_COPY_ERROR = -22913;
    static constexpr int ERR_ASSET_FILE_DELETE_ERROR = -22914;
    // This code and the next carry the BASE prefix but are numbered within the asset block. The
    // prefix of a name therefore does not tell its range; only the value does.
    static constexpr int ERR_BASE_FILE_NO_EXIST_ERROR = -22915;
    static constexpr int ERR_BASE_FILE_LOADMAP_EXCEPTION_ERROR = -22916;
    static constexpr int ERR_ASSET_FILE_ENCODING_ERROR = -22917;
    // GetFileNames returns this for anything that does not test as a folder: a missing path, an
    // ordinary file, or a path whose type cannot be read.
    static constexpr int ERR_ASSET_FOLDER_NOTEXIST = -22918;
    static constexpr int ERR_ASSET_FOLDER_EXIST = -22919;
    static constexpr int ERR_ASSET_FOLDER_NOTEMPTY = -22920;

    // Control
    static constexpr int ERR_CONTROL_ERROR = -23000;

    // Scene
    static constexpr int ERR_SCENE_ERROR = -23100;
    static constexpr int ERR_SCENE_NOT_FOUND = -23101;
    static constexpr int ERR_SCENE_CONFIG_NOT_FOUND = -23102;
    static constexpr int ERR_SCENE_CONFIG_LIST_ERROR = -23103;
    static constexpr int ERR_SCENE_CONFIG_LIST_NPC_NOT_FOUND = -23104;
    static constexpr int ERR_SCENE_CONFIG_LIST_OGRE_NOT_FOUND = -23105;
    static constexpr int ERR_SCENE_CONFIG_LIST_TELEPORT_NOT_FOUND = -23106;

    // Compression
    static constexpr int ERR_BASE_ZIP_BZIP2COMPRESS_ERROR = -23200;
    // The compression codes come in pairs, with the even value for packing and the odd one for
    // unpacking: -23200 and -23201, then -23202 and -23203, then -23204 and -23205. The block has
    // no general error in front of them.
    static constexpr int ERR_BASE_ZIP_BZIP2DECOMPRESS_ERROR = -23201;
    static constexpr int ERR_BASE_ZIP_GZIPCOMPRESS_ERROR = -23202;
    static constexpr int ERR_BASE_ZIP_GZIPDECOMPRESS_ERROR = -23203;
    static constexpr int ERR_BASE_ZIP_ZIPCOMPRESS_ERROR = -23204;
    static constexpr int ERR_BASE_ZIP_ZIPDECOMPRESS_ERROR = -23205;
};

}  // namespace Halvex::Base::ErrCode
