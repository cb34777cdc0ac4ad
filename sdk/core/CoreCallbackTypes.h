/*
 * Defines what CoreManager and its callers exchange: state enums, callback shapes and helpers that
 * take host payloads apart. A payload is one text; HostFields cuts it at '#', ParseInt turns a
 * field into a number, and the parts reach the caller as enum values or strings. Several callback
 * names are aliases of one std::function type, so the compiler does not tell them apart.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/records/CoreRecords.h"

namespace Kp {

// These numbers lead the integral payloads, as in "3#..." for product data. CoreManager compares
// and queues by the digits themselves, so both places must change together.
enum class CallBackType { Notice = 0, Points = 1, Report = 2, ProductData = 3, OrderData = 4, LostOrderData = 5, UpdateOrderState = 6 };
// CDKeyCallBack maps the host codes -1 to 4 onto these. Other numbers are cast unchanged, so a
// value without a name can reach the caller.
enum class CDKeyState {
    Success = 200,
    ParamError = 401,
    UnOperate = 402,
    Invalid = 403,
    NetError = 404,
    Used = 405,
    UnUse = 406,
    Repeat = 407,
    UnExist = 408,
    Busy = 505
};
// The host may send either the name or the number of an event.
enum class BoxEventType { BoxClick = 1, BoxShow = 2, BoxClose = 3, BoxReward = 4, BoxProgress = 5, BoxProgressFinish = 6, BoxAdShow = 7 };
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };
enum class AccountType {
    Travel = 0, WeChat = 1, DouYin = 1, QQ = 2, Email = 3, Phone = 4, Mini = 5, Downjoy = 6, Vivo = 7, AliPay = 8,
    Common = 9, Huawei = 10, Xiaomi = 11, Oppo = 12, CopyRight = 13, Honor = 14
};
enum class OpenState { Close = 0, Success = 1, Fail = 2 };

using GameConfigCallback = std::function<void(bool result)>;
using IntegralReportCallback = std::function<void(int code, const std::string& msg, const std::vector<OrdertListItem>* ordertList)>;
using MobliePointsCallback = std::function<void(const std::vector<OrdertListItem>& ordertList)>;
using IntegralCallback = std::function<void(const std::string& result)>;
using IntegralV2Callback = IntegralCallback;
using IntegralOutOrderIdCallback = IntegralCallback;
using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
using SurveyCallback = QuestionCallback;
using ApkUpdateCallback = std::function<void(const UpdateInfo& updateInfo)>;
using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
using UpLoadFileCallback = ReportUserDataCallback;
using OpenWebGLGameCallback = std::function<void(OpenState state, const std::string& info)>;
using TessuInitCallBackInterface = std::function<void(bool ret, const std::string& deviceID, const std::string& installID,
                                                      const std::string& ssID, const std::string& uuID)>;
using BoxCallBack = std::function<void(BoxEventType boxEvent, const std::string& info)>;

// Splits a host payload at '#' into at most `count` fields; the last keeps
// any further '#'. Missing fields read as "".
struct HostFields {
    // Never empty after construction: an empty payload still gives one empty field.
    std::vector<std::string> fields;
    HostFields(const std::string& payload, size_t count);
    const std::string& operator[](size_t i) const;
};

// A whole decimal int, nothing else.
std::optional<int> ParseInt(const std::string& text);

}  // namespace Kp
