#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/records/JsonFields.h"

// The plain records the SDK core exchanges with the host as JSON texts, read
// and written by field name (the JSON names are the field names). Fields the
// host leaves out, or sends as a kind they cannot take, keep their initial
// values; records the host may leave out entirely are empty here.
namespace Kp {

struct UpdateInfo {
    enum class UpdateFlags { None = 0, Force = 1, Optional = 2 };
    std::string server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips;

    UpdateFlags UpdateFlag() const;
    bool CanUpdate() const;
    // "" unless an update is offered.
    std::string GetDownurl() const;
    std::string GetVersion() const;
    const std::string& GetServer() const { return server; }
    const std::string& GetProgressType() const { return progressType; }
    const std::string& GetDomain() const { return domain; }
    const std::string& GetResultCode() const { return resultCode; }
    const std::string& GetNotifyIcon() const { return notifyIcon; }
    const std::string& GetTips() const { return tips; }
    std::string ToString() const;
};

struct GameConfig {
    std::string corgame_ad_flag, config, cash, late_config, level_config;
};

struct PushListItem {
    std::string gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param, pushImage, extra, id,
        open, placement;
};

struct PushConfig {
    GameConfig gameConfig;
    std::vector<PushListItem> splashList, moregameList, plaquetimesList, fungameList, moregroupList, hotgameList;
    std::string projectStatus, plaqueRate;
    std::vector<PushListItem> bannerList, plaqueList, iconList, topList, grouppageList, bottomList, videoList;
    std::string projectVer;
};

struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
};

struct PermissionItem {
    std::string permission;
    int grantResult = -1;
};

struct Permission {
    int requestCode = 0;
    int status = -1;  // 0: granted
    std::vector<PermissionItem> list;
};

struct Location {
    std::string city, country_code, country_name, latitude, longitude, province;
};

struct LocationInfo {
    std::string ip;
    Location location;
};

// Screen pixels from the top-left corner.
struct SafeArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string ToString() const;
};

struct Msg {
    std::string title, subtitle, body, img;
};

struct PushBody {
    Msg msg;
    std::map<std::string, std::string> extra;
};

struct PushPolicy {
    std::string start_time;
};

struct OrdertListItem {
    std::string kbOrderId, orderId, productId;
    int quantity = 0;
};

struct Order {
    std::vector<OrdertListItem> ordertList;
};

struct ReportInfo {
    std::string msg;
    std::string ret;  // an integer as text
};

struct GameSystemShareInfo {
    std::string sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo;
    std::string ToString() const;
};

// A marker of the SDK's version requirements; no behaviour.
struct KpVersionAttribute {
    std::string MinRvAndroidVersion;
    double MinAndroidOSVersion = 0;
    std::string WebGLMethod;
    bool IsSupportWebGL = false;
};

KP_RECORD_JSON(UpdateInfo, server, progressType, flag, downurl, domain, resultCode, notifyIcon, version, tips)
KP_RECORD_JSON(GameConfig, corgame_ad_flag, config, cash, late_config, level_config)
KP_RECORD_JSON(PushListItem, gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param,
               pushImage, extra, id, open, placement)
KP_RECORD_JSON(PushConfig, gameConfig, splashList, moregameList, plaquetimesList, fungameList, moregroupList,
               hotgameList, projectStatus, plaqueRate, bannerList, plaqueList, iconList, topList, grouppageList,
               bottomList, videoList, projectVer)
KP_RECORD_JSON(PrivacyConfig, company, title, headerBgColor, isShowHeader)
KP_RECORD_JSON(PermissionItem, permission, grantResult)
KP_RECORD_JSON(Permission, requestCode, status, list)
KP_RECORD_JSON(Location, city, country_code, country_name, latitude, longitude, province)
KP_RECORD_JSON(LocationInfo, ip, location)
KP_RECORD_JSON(SafeArea, left, top, right, bottom)
KP_RECORD_JSON(Msg, title, subtitle, body, img)
KP_RECORD_JSON(PushBody, msg, extra)
KP_RECORD_JSON(PushPolicy, start_time)
KP_RECORD_JSON(OrdertListItem, kbOrderId, orderId, productId, quantity)
KP_RECORD_JSON(Order, ordertList)
KP_RECORD_JSON(ReportInfo, msg, ret)
KP_RECORD_JSON(GameSystemShareInfo, sharePos, shareLoginId, imageUrl, title, imageUrlId, shareGiftInfo)

}  // namespace Kp
