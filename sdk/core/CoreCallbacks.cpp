/*
 * Carries requests from the game to the platform interface and brings the host's answers back to
 * the waiting callbacks. A request stores its callback first and then calls mInterface; the answer
 * arrives later as one text, is split with HostFields and goes to the callback it belongs to.
 * Callbacks wait in queues keyed by an action name, in single slots that a newer request
 * overwrites, or in the push map, which refuses a second entry. Some slots are emptied by their
 * answer and others stay set to serve repeated events, so check which kind a callback uses before
 * changing its flow.
 */
#include <algorithm>
#include <charconv>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/records/JsonFields.h"
#include "sdk/tool/ToolManager.h"

namespace Kp {
namespace {

// An empty string counts as blank too, since nothing is found outside the listed characters.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The host's success field: only an explicit "false" is a failure.
bool IsOk(const std::string& field) { return field != "false"; }

// The oldest waiting callback of `key`, taken out of its queue.
template <class F>
F TakeOldest(std::map<std::string, std::deque<F>>& queues, const std::string& key) {
    // Answers carry the action but no request id, so they are paired with requests of that action
    // purely by order. Using find instead of operator[] keeps an unknown action from adding a
    // queue to the map.
    auto it = queues.find(key);
    if (it == queues.end() || it->second.empty()) return nullptr;
    // Taken out before it runs, so a callback may queue a new request of the same action without
    // touching the entry being answered. An empty callback also holds a place in the queue and
    // comes back empty, which keeps later answers paired with their own requests.
    F f = std::move(it->second.front());
    it->second.pop_front();
    return f;
}

// Runs a single-slot callback once: the slot is empty before the call.
template <class F, class... Args>
void RunOnce(F& slot, Args&&... args) {
    // A moved-from std::function has an unspecified state, so the slot is set to null explicitly.
    // Doing this before the call lets the callback store a new request in the same slot without
    // this function wiping it.
    F f = std::move(slot);
    slot = nullptr;
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace

// With count 2, "a#b#c" becomes "a" and "b#c", so JSON or text in the last field may itself
// contain '#'. With count 3, a payload of "x" gives one field, and indexes 1 and 2 then read as
// "".
HostFields::HostFields(const std::string& payload, size_t count) {
    size_t start = 0;
    // Written as size plus one so that a count of 0 does not wrap around as count minus one would;
    // counts 0 and 1 both leave the payload whole.
    while (fields.size() + 1 < count) {
        const size_t at = payload.find('#', start);
        if (at == std::string::npos) break;
        fields.push_back(payload.substr(start, at - start));
        start = at + 1;
    }
    // After a trailing '#', start equals the payload's length, and substr then gives an empty
    // field without throwing.
    fields.push_back(payload.substr(start));
}

const std::string& HostFields::operator[](size_t i) const {
    // A static string, so the reference returned for a missing field stays valid after the call.
    // References to real fields live only as long as the HostFields object.
    static const std::string kEmpty;
    return i < fields.size() ? fields[i] : kEmpty;
}

std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    // from_chars takes a leading minus but no plus sign or leading space, and it reports a number
    // outside the range of int as an error.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer check rejects trailing text: "12a" parses 12 but stops before the 'a', so
    // the result is empty.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

// ---- requests ----

void CoreManager::GetIntegralData(MobliePointsCallback callFun) {
    // The callback is stored before the host is called, so an answer that comes during the call
    // already finds it. The other requests keep the same order. This one is answered with type 1.
    getMobliePointsCallFun = std::move(callFun);
    mInterface->GetIntegralData();
}

void CoreManager::OpenIntegralActivity(IntegralCallback callFun) {
    // Answered with type 0, with the JSON handed over as plain text.
    getIntegralCallFun = std::move(callFun);
    mInterface->OpenIntegralActivity();
}

// Reports the orders kept from the last type 1 answer. Before such an answer there is nothing to
// report, so it returns without a host call and callFun is never run.
void CoreManager::ReportIntegralAll(IntegralReportCallback callFun) {
    if (!order) return;
    nlohmann::json list = nlohmann::json::array();
    // Two orders "A1" and "A2" give [{"orderId":"A1","status":"2"},{"orderId":"A2","status":"2"}];
    // an empty order list still sends "[]".
    for (const auto& item : order->ordertList) list.push_back({{"orderId", item.orderId}, {"status", "2"}});
    const std::string text = list.dump();
    Log(Tag, "Integral Report = " + text);
    getIntegralReportCallFun = std::move(callFun);
    mInterface->ReportIntegral(text);
}

// The action must be the type number in plain decimal digits, because GetIntegralDataCallBack
// looks the queue up by std::to_string of the parsed type.
void CoreManager::SetIntegralV2Callback(const std::string& action, IntegralV2Callback callFun) {
    dicFunc[action].push_back(std::move(callFun));
}
void CoreManager::getProductData(IntegralV2Callback callFun) {
    SetIntegralV2Callback("3", std::move(callFun));
    mInterface->getProductData();
}
// Shares queue "3" with getProductData. If both are open, the first answer goes to whichever was
// asked first, so this relies on the host answering in request order.
void CoreManager::getProductDataV3(IntegralV2Callback callFun) {
    SetIntegralV2Callback("3", std::move(callFun));
    mInterface->getProductDataV3();
}
// Type 4 answers this call and its V3 form.
void CoreManager::getOrderData(const std::string& outOrderId, IntegralV2Callback callFun) {
    SetIntegralV2Callback("4", std::move(callFun));
    mInterface->getOrderData(outOrderId);
}
void CoreManager::getOrderDataV3(const std::string& outOrderId, IntegralV2Callback callFun) {
    SetIntegralV2Callback("4", std::move(callFun));
    mInterface->getOrderDataV3(outOrderId);
}
// Type 5 answers this call and its V3 form.
void CoreManager::getLostOrderData(IntegralV2Callback callFun) {
    SetIntegralV2Callback("5", std::move(callFun));
    mInterface->getLostOrderData();
}
void CoreManager::getLostOrderDataV3(IntegralV2Callback callFun) {
    SetIntegralV2Callback("5", std::move(callFun));
    mInterface->getLostOrderDataV3();
}
// Type 6 answers this call and its V3 form; orderList goes to the host as given.
void CoreManager::updateOrderState(const std::string& orderList, IntegralV2Callback callFun) {
    SetIntegralV2Callback("6", std::move(callFun));
    mInterface->updateOrderState(orderList);
}
void CoreManager::updateOrderStateV3(const std::string& orderList, IntegralV2Callback callFun) {
    SetIntegralV2Callback("6", std::move(callFun));
    mInterface->updateOrderStateV3(orderList);
}

// The action is the text the host puts before the first '#', and it also decides how Answer judges
// success.
void CoreManager::SetQuestionCallBack(const std::string& action, QuestionCallback callFun) {
    dicQuestionFunc[action].push_back(std::move(callFun));
}
// Surveys use the same action names as questions but a separate map, so a survey answer cannot
// take a question's callback.
void CoreManager::SetSurveyCallBack(const std::string& action, SurveyCallback callFun) {
    dicSurveyFunc[action].push_back(std::move(callFun));
}
// The callback runs when the "close" answer arrives, not when the page opens.
void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback func) {
    SetQuestionCallBack("close", std::move(func));
    mInterface->openQuestionH5(winId);
}
void CoreManager::getQuestionWinConfig(QuestionCallback func) {
    SetQuestionCallBack("queryPopList", std::move(func));
    mInterface->getQuestionWinConfig();
}
void CoreManager::getVerForNet(QuestionCallback func) {
    SetQuestionCallBack("downComplete", std::move(func));
    mInterface->getVerForNet();
}
void CoreManager::openSurveyH5(const std::string& winId, SurveyCallback func) {
    SetSurveyCallBack("close", std::move(func));
    mInterface->openSurveyH5(winId);
}
void CoreManager::getSurveyWinConfig(SurveyCallback func) {
    SetSurveyCallBack("queryPopList", std::move(func));
    mInterface->getSurveyWinConfig();
}
void CoreManager::getSurveyVerForNet(SurveyCallback func) {
    SetSurveyCallBack("downComplete", std::move(func));
    mInterface->getSurveyVerForNet();
}

// Shares one slot with GetCDKeyInfo: a second request made before the answer replaces the first
// callback, which is then never run.
void CoreManager::UseCDKey(const std::string& dhm, std::function<void(CDKeyState, const std::string&, const std::string&)> callFun) {
    cdKeyCallFun = std::move(callFun);
    mInterface->UseCDKey(dhm);
}
void CoreManager::GetCDKeyInfo(const std::string& dhm,
                               std::function<void(CDKeyState, const std::string&, const std::string&)> callFun) {
    cdKeyCallFun = std::move(callFun);
    mInterface->GetCDKeyInfo(dhm);
}

// Answers at once from the interface's return value, unlike ApkUpdateCallBack, which parses the
// same kind of record when the host sends it.
UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = mInterface->getUpdateInfo();
    Log(Tag, "ApkUpdate coremanager info = " + text);
    UpdateInfo info = ParseRecord<UpdateInfo>(text);
    Log(Tag, "ApkUpdate UpdateInfo info = " + info.server);
    return info;
}

// The action must match the first field of the host's answer exactly, as in "mail#true#{...}";
// otherwise the callback stays queued.
void CoreManager::SetReportUserDataCallback(const std::string& action, ReportUserDataCallback callFun) {
    reportUserDataCallback[action].push_back(std::move(callFun));
}
void CoreManager::ReportUserData(const std::string& userId, const std::string& json, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("update", std::move(callFun));
    mInterface->ReportUserData(userId, json);
}
void CoreManager::GetReportUserData(const std::string& userId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("getinfo", std::move(callFun));
    mInterface->GetReportUserData(userId);
}
void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                  int accountType, int lv, int level, int gold, const StringMap* itemList,
                                  ReportUserDataCallback callFun) {
    SetReportUserDataCallback("login", std::move(callFun));
    // No password, mail or user name: the account is the open id.
    mInterface->gameSystemLogin("", "", "", lv, level, gold, accountType, itemList, openId, wxName, wxHead);
}
// Uses the same "login" action as the map form and gameSystemQuery, so answers to all of them are
// handed out in request order.
void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                                  int accountType, int lv, int level, int gold, const std::string& itemList, bool force,
                                  ReportUserDataCallback callFun) {
    SetReportUserDataCallback("login", std::move(callFun));
    mInterface->gameSystemLogin("", "", "", lv, level, gold, accountType, itemList, openId, wxName, wxHead, force);
}
void CoreManager::gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                                         const std::string& oldItemList, const std::string& newOpenId,
                                         const std::string& newWxName, const std::string& newWxHead,
                                         ReportUserDataCallback callFun) {
    SetReportUserDataCallback("exchange", std::move(callFun));
    mInterface->gameSystemExchangeData(newLoginId, oldLv, oldLevel, oldGold, oldItemList, newOpenId, newWxName, newWxHead);
}
void CoreManager::gameSystemQuery(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("login", std::move(callFun));
    mInterface->gameSystemQuery(loginId);
}
// The identity and progress arguments are filled with "" and 0; just the login id, account type
// and item list carry data.
void CoreManager::gameSystemQuery(const std::string& loginId, int accountType, const std::string& itemList,
                                  ReportUserDataCallback callFun) {
    SetReportUserDataCallback("login", std::move(callFun));
    mInterface->gameSystemQuery(loginId, "", "", "", 0, 0, 0, accountType, itemList, "", "", "");
}
// Passes account type 0, which is the value of AccountType::Travel.
void CoreManager::gameSystemQuery(const std::string& loginId, const StringMap* itemList, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("login", std::move(callFun));
    mInterface->gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, itemList, "", "", "");
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const StringMap* itemList,
                                   const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("report", std::move(callFun));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("report", std::move(callFun));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
// Forwards to the form with logs, passing both as empty text; the callback is queued there, once.
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   ReportUserDataCallback callFun) {
    gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callFun));
}
// The invite, gift and rank requests each have an action of their own, so they never compete for
// one another's answers.
void CoreManager::gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("inviteShare", std::move(callFun));
    mInterface->gameSystemInviteShare(loginId);
}
void CoreManager::gameSystemInviteAward(const std::string& loginId, const std::string& posId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("inviteAward", std::move(callFun));
    mInterface->gameSystemInviteAward(loginId, posId);
}
void CoreManager::gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("giftPanel", std::move(callFun));
    mInterface->gameSystemGiftPanel(loginId);
}
void CoreManager::gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("giftShare", std::move(callFun));
    mInterface->gameSystemGiftShare(loginId);
}
void CoreManager::gameSystemGiftEnter(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("giftEnter", std::move(callFun));
    mInterface->gameSystemGiftEnter(loginId);
}
void CoreManager::gameSystemGiftAward(const std::string& loginId, const std::string& awardType, const std::string& giftId,
                                      const std::string& shareGiftInfo, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("giftAward", std::move(callFun));
    mInterface->gameSystemGiftAward(loginId, awardType, giftId, shareGiftInfo);
}
void CoreManager::gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName, const std::string& wxHead,
                                         ReportUserDataCallback callFun) {
    SetReportUserDataCallback("updateWxInfo", std::move(callFun));
    mInterface->gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}
void CoreManager::gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("rankConfig", std::move(callFun));
    mInterface->gameSystemGetRankConfig(loginId);
}
void CoreManager::gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                            ReportUserDataCallback callFun) {
    SetReportUserDataCallback("rankUpScore", std::move(callFun));
    mInterface->gameSystemUpdateRankScore(loginId, rankId, score);
}
void CoreManager::gameSystemGetRankList(const std::string& loginId, const std::string& rankId, int pageNum,
                                        ReportUserDataCallback callFun) {
    SetReportUserDataCallback("rankList", std::move(callFun));
    mInterface->gameSystemGetRankList(loginId, rankId, pageNum);
}
void CoreManager::gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("lock", std::move(callFun));
    mInterface->gameSystemLockLogin(loginId);
}
// The argument order is the same in the interface call, with the account type last as an int.
void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                 const std::string& accountHead, const std::string& accountName, int accountType,
                                 ReportUserDataCallback callFun) {
    SetReportUserDataCallback("bind", std::move(callFun));
    mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, accountType);
}
void CoreManager::gameSystemGetServerTime(ReportUserDataCallback callFun) {
    SetReportUserDataCallback("getTime", std::move(callFun));
    mInterface->gameSystemGetServerTime();
}
void CoreManager::gameSystemFlushAesKey(ReportUserDataCallback callFun) {
    SetReportUserDataCallback("aes", std::move(callFun));
    mInterface->gameSystemFlushAesKey();
}
// The configuration requests below follow the same path as the account ones: answers arrive in
// ReportUserDataCallBack and are told apart by action alone.
void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("mail", std::move(callFun));
    mInterface->GetMailConfig(userId);
}
void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun) {
    SetReportUserDataCallback("black", std::move(callFun));
    mInterface->GetBlackConfig(userId);
}
void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callFun) {
    SetReportUserDataCallback("loginNotice", std::move(callFun));
    mInterface->GetLoginNoticeConfig();
}
void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callFun) {
    SetReportUserDataCallback("gameNotice", std::move(callFun));
    mInterface->GetGameNoticeConfig();
}

// A single slot, so a newer request replaces a waiting one. The answer is passed on unsplit by
// DataCallBack.
void CoreManager::GetServerTime(std::function<void(const std::string&)> func) {
    dataCallFun = std::move(func);
    mInterface->GetServerTime();
}
void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              std::function<void(int, const std::string&, int)> func) {
    authCertifyCallBack = std::move(func);
    mInterface->AuthCertify(name, cardId);
}
// This slot is not emptied by its answer, so one callback receives each state the host reports
// until another call replaces it.
void CoreManager::OpenWebGLGame(const std::string& url, OpenWebGLGameCallback callback) {
    openWebGLGameCallback = std::move(callback);
    mInterface->OpenWebGLGame(url);
}
void CoreManager::RequestPermission(const std::vector<std::string>& per, std::function<void(bool, const Permission&)> func) {
    requestPermissionCallBack = std::move(func);
    std::string joined;
    // The separator goes in before each name once the text is no longer empty: "A" and "B" become
    // "A#B". An empty list sends "".
    for (const auto& p : per) joined += (joined.empty() ? "" : "#") + p;
    Log(Tag, "CoreManager RequestPermission per = " + joined);
    mInterface->RequestPermission(joined);
}
void CoreManager::OpenQuestionnaire(const std::string& url, std::function<void(bool)> callBack) {
    _surveyCallback = std::move(callBack);
    mInterface->OpenQuestionnaire(url);
}
// Level and info have separate slots but one answer method, and an answer there ends the wait of
// both.
void CoreManager::GetAccountLevel(std::function<void(bool, const std::string&)> callFun) {
    _accountLevelCallBack = std::move(callFun);
    mInterface->GetAccountLevel();
}
void CoreManager::GetAccountInfo(std::function<void(bool, const nlohmann::json*)> callFun) {
    _accountInfoCallBack = std::move(callFun);
    mInterface->GetAccountInfo();
}

// Returns true when the request went to the host and false when an earlier subscription still
// waits for its answer. In the false case callBack is not kept.
bool CoreManager::PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy,
                                std::function<void(int, const std::string&)> callBack) {
    engine::LogInfo("PushSubscribe pushId = " + std::to_string(pushId));
    // emplace leaves an existing entry alone, so the waiting callback survives a second attempt.
    // PushCallBack erases the entry, and after that a new subscription is accepted.
    if (!_pushCallBack.emplace("subscribe", std::move(callBack)).second) {
        engine::LogError("PushSubscribe: a subscription still waits; nothing sent");
        return false;
    }
    // Each record goes as a JSON string value without its outer quotes.
    auto escaped = [](const nlohmann::json& j) {
        // The inner dump makes the JSON text and the outer one turns that text into a JSON string,
        // escaping its quotes. For {"a":1} the result is {\"a\":1} once the outer quotes are cut
        // off. The quoted text has at least two characters, so the subtraction cannot wrap.
        const std::string quoted = nlohmann::json(j.dump()).dump();
        return quoted.substr(1, quoted.size() - 2);
    };
    const std::string body = escaped(nlohmann::json(pushBody));
    engine::LogInfo("PushSubscribe body = " + body);
    const std::string policy = escaped(nlohmann::json(pushPolicy));
    engine::LogInfo("PushSubscribe policy = " + policy);
    mInterface->PushSubscribe(std::to_string(pushId), body, policy);
    return true;
}

// Kept under its own key, so a cancel can be sent while a subscription still waits. There is one
// "cancel" entry for all push ids, so a second cancel is refused until the first is answered.
bool CoreManager::PushCancel(int pushId, std::function<void(int, const std::string&)> callBack) {
    if (!_pushCallBack.emplace("cancel", std::move(callBack)).second) {
        engine::LogError("PushCancel: a cancel still waits; nothing sent");
        return false;
    }
    engine::LogInfo("PushCancel pushId = " + std::to_string(pushId));
    mInterface->PushCancel(std::to_string(pushId));
    return true;
}

// The callback stays in its slot after an answer, so it also receives later results until it is
// replaced.
void CoreManager::TessuGetAbConfig(const std::string& key, std::function<void(const std::string&)> callback) {
    _tessuCallback = std::move(callback);
    mInterface->TessuGetAbConfig(key);
}
void CoreManager::TessuSetInitCallback(TessuInitCallBackInterface callback) {
    _initCallback = std::move(callback);
    mInterface->TessuSetInitCallback();
}
void CoreManager::UpLoadFile(const std::string& dstPath, const std::string& srcFile, UpLoadFileCallback callFun) {
    // Several uploads to one path collect their callbacks under that path. An empty callback is
    // not stored, yet the upload is still sent.
    if (callFun) _upLoadFileCallback[dstPath].push_back(std::move(callFun));
    mInterface->UpLoadFile(dstPath, srcFile);
}

// ---- host answers ----

void CoreManager::GetIntegralDataCallBack(const std::string& result) {
    // The payload is the type number, then JSON, as in "1#{...}". The two references below point
    // into f, which therefore has to outlive them.
    const HostFields f(result, 2);
    const std::string& callType = f[0];
    const std::string& json = f[1];
    Log(Tag, "Integral callType = " + callType);
    Log(Tag, "Integral info = " + json);
    const auto type = ParseInt(callType);
    if (!type) return;
    if (*type == 2) {
        // An empty body or a missing callback leaves the slot as it is, so a waiting caller can
        // still be served by a later answer.
        if (json.empty() || !getIntegralReportCallFun) return;
        const ReportInfo info = ParseRecord<ReportInfo>(json);
        // Moved to a local and cleared before the call, so the callback may start a new report
        // from inside.
        auto callback = std::move(getIntegralReportCallFun);
        getIntegralReportCallFun = nullptr;
        // A ret that is no number ends the wait without an answer.
        if (const auto ret = ParseInt(info.ret)) callback(*ret, info.msg, order ? &order->ordertList : nullptr);
    } else if (*type == 1) {
        if (json.empty() || !getMobliePointsCallFun) return;
        // Kept in the member because ReportIntegralAll builds its report from it, and the report
        // answer passes the same list on.
        order = ParseRecord<Order>(json);
        // The callback receives a reference into the kept order, which the next type 1 answer
        // replaces, so a caller that needs the list longer must copy it.
        RunOnce(getMobliePointsCallFun, order->ordertList);
    } else if (*type == 0) {
        if (json.empty() || !getIntegralCallFun) return;
        RunOnce(getIntegralCallFun, json);
    } else if (auto callback = TakeOldest(dicFunc, std::to_string(*type))) {
        // Types without a slot of their own end up here. The key is rebuilt from the parsed
        // number, so "03#..." finds queue "3" as well. Unlike types 0 to 2, an empty body is
        // passed on and uses up the callback.
        callback(json);
    }
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& outOrderId) {
    // The callback is not cleared, so each order id that is not empty reaches it.
    if (!outOrderId.empty() && integralOutOrderIdCallFun) integralOutOrderIdCallFun(outOrderId);
}

void CoreManager::Answer(Queues<QuestionCallback>& queues, const char* name, const std::string& info) {
    Log(Tag, std::string(name) + " = " + info);
    const HostFields f(info, 2);
    // Taken from the queue before success is judged, so a failed answer ends the wait as well.
    auto callback = TakeOldest(queues, f[0]);
    if (!callback) return;
    // "close" fails only on "0", so "close" with nothing after it counts as success. The other
    // actions need at least two characters of data: "queryPopList#1" fails, while
    // "queryPopList#[]" succeeds.
    const bool ok = f[0] == "close" ? f[1] != "0" : f[1].size() > 1;
    callback(ok, f[1]);
}

void CoreManager::GetQuestionDataCallBack(const std::string& info) { Answer(dicQuestionFunc, "Question", info); }
void CoreManager::GetSurveyDataCallBack(const std::string& info) { Answer(dicSurveyFunc, "Survey", info); }

void CoreManager::CDKeyCallBack(const std::string& param) {
    Log(Tag, "CoreManager CDKey param = " + param);
    // With nobody waiting, the answer is dropped before it is parsed.
    if (!cdKeyCallFun) return;
    const HostFields f(param, 3);
    Log(Tag, "CoreManager CDKey before code = " + f[1]);
    // Translates the host's short codes into the numbers of CDKeyState. For "K#2#msg", "2" becomes
    // "407", and the callback gets CDKeyState::Repeat, "K" and "msg".
    static const std::map<std::string, std::string> kCodes = {{"-1", "406"}, {"0", "408"}, {"1", "200"},
                                                             {"2", "407"},  {"3", "401"}, {"4", "404"}};
    const auto mapped = kCodes.find(f[1]);
    // A code outside the table passes through unchanged, so a host that already sends "405" yields
    // CDKeyState::Used.
    const std::string code = mapped == kCodes.end() ? f[1] : mapped->second;
    Log(Tag, "CoreManager CDKey after code = " + code);
    // A code that is no number is no answer: the caller keeps waiting.
    const auto number = ParseInt(code);
    if (!number) return;
    RunOnce(cdKeyCallFun, static_cast<CDKeyState>(*number), f[0], f[2]);
}

void CoreManager::ApkUpdateCallBack(const std::string& info) {
    Log(Tag, "CoreManager ApkUpdateCallBack info = " + info);
    // The record is parsed even when the slot is empty; RunOnce then drops it.
    RunOnce(apkUpdateCallback, ParseRecord<UpdateInfo>(info));
}

void CoreManager::ReportUserDataCallBack(const std::string& info) {
    Log(Tag, "CoreManager GameParam ReportUserDataCallBack info = " + info);
    const HostFields f(info, 3);
    // Text that is not JSON is logged but still delivered, so a callback must be ready for a
    // result it cannot parse.
    if (!ToolManager::IsJson(f[2])) engine::LogWarning("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    // "login#true#{...}" runs the oldest "login" callback with true and the JSON. A missing second
    // field counts as success, because IsOk rejects only "false".
    if (auto callback = TakeOldest(reportUserDataCallback, f[0])) callback(IsOk(f[1]), f[2]);
}

void CoreManager::DataCallBack(const std::string& info) { RunOnce(dataCallFun, info); }

void CoreManager::AuthCertifyCallBack(const std::string& info) {
    Log(Tag, "CoreManager AuthCertifyCallBack info = " + info);
    const HostFields f(info, 3);
    // A missing or non-numeric first or third field is passed as -1, so the caller gets an answer
    // even for a malformed payload.
    RunOnce(authCertifyCallBack, ParseInt(f[0]).value_or(-1), info, ParseInt(f[2]).value_or(-1));
}

void CoreManager::OnOpenWebGLGameCallBack(const std::string& info) {
    Log(Tag, "CoreManager OnOpenWebGLGameCallBack info = " + info);
    const HostFields f(info, 2);
    // Text that is no number becomes Fail, and the range check below does the same for numbers
    // outside 0 to 2: "1#x" gives Success with "x", "7#x" gives Fail with "x".
    const int state = ParseInt(f[0]).value_or(static_cast<int>(OpenState::Fail));
    if (openWebGLGameCallback)
        openWebGLGameCallback(state >= 0 && state <= 2 ? static_cast<OpenState>(state) : OpenState::Fail, f[1]);
}

void CoreManager::RequestPermissionsCallBack(const std::string& param) {
    Log(Tag, "RequestPermissionsCallBack ret: " + param);
    // A blank answer is ignored before parsing and leaves the callback waiting.
    if (IsBlank(param)) return;
    const Permission permission = ParseRecord<Permission>(param);
    // The bool is true only for status 0; the whole record goes along for callers that need more
    // than yes or no.
    RunOnce(requestPermissionCallBack, permission.status == 0, permission);
}

void CoreManager::QuestionnaireCallBack(const std::string& info) {
    Log(Tag, "QuestionnaireCallBack info = " + info);
    // Only the exact text "true" is a success here, the reverse of IsOk, where anything but
    // "false" passes.
    RunOnce(_surveyCallback, info == "true");
}

// Serves both account requests, choosing by the look of the text: empty is a failure for both,
// text with both braces is account info, and anything else is a level.
void CoreManager::AccountLevelCallBack(const std::string& lev) {
    if (lev.empty()) {
        // Each waiting callback gets its own failure value: "-1" for the level and a null pointer
        // for the info.
        RunOnce(_accountLevelCallBack, false, std::string("-1"));
        RunOnce(_accountInfoCallBack, false, static_cast<const nlohmann::json*>(nullptr));
    } else if (lev.find('{') != std::string::npos && lev.find('}') != std::string::npos) {
        // Parsing with exceptions turned off gives a discarded value for broken JSON, which the
        // next line reports as false with a null pointer.
        const auto value = nlohmann::json::parse(lev, nullptr, false);
        // The pointer refers to the local value, so it is valid only during the callback; a caller
        // that keeps the data must copy it.
        RunOnce(_accountInfoCallBack, !value.is_discarded(), value.is_discarded() ? nullptr : &value);
    } else {
        // A plain level such as "12" is passed on as text, not as a number.
        RunOnce(_accountLevelCallBack, true, lev);
    }
    // Both slots are emptied whichever branch ran, so the callback of the kind that was not
    // answered is dropped without a call.
    _accountLevelCallBack = nullptr;
    _accountInfoCallBack = nullptr;
}

void CoreManager::PushCallBack(const std::string& info) {
    engine::LogInfo("PushCallBack info = " + info);
    const HostFields f(info, 3);
    // The first field names the request, "subscribe" or "cancel"; an answer that nobody waits for
    // is ignored.
    auto it = _pushCallBack.find(f[0]);
    if (it == _pushCallBack.end()) return;
    // Moved out and erased before the call, so the callback can subscribe or cancel again at once
    // without being refused by its own old entry. An empty callback is erased as well, which frees
    // the key.
    auto callback = std::move(it->second);
    _pushCallBack.erase(it);
    // "subscribe#0#ok" gives code 0 and "ok"; a code that is no number becomes -1.
    if (callback) callback(ParseInt(f[1]).value_or(-1), f[2]);
}

void CoreManager::AbConfigCallBack(const std::string& abResult) {
    engine::LogInfo("AbConfigCallBack abResult: " + abResult);
    if (!_tessuCallback) {
        engine::LogInfo("AbConfigCallBack _tessuCallback == null 直接返回~");
        return;
    }
    // Called in place without clearing the slot, so repeated results reach the same callback.
    _tessuCallback(abResult);
}

void CoreManager::TessuInitCallBack(const std::string& ret) {
    engine::LogInfo("TessuInitCallBack ret: " + ret);
    if (!_initCallback) {
        engine::LogInfo("TessuInitCallBack _initCallback == null 直接返回~");
        return;
    }
    // The largest size_t as count means no limit, so each '#' splits and the number of fields can
    // decide success.
    const HostFields f(ret, static_cast<size_t>(-1));
    // Success is judged by the number of fields alone: "a#b#c#d" passes all four on, and fields
    // after the fourth are ignored.
    if (f.fields.size() >= 4) {
        engine::LogInfo("TessuInitCallBack _initCallback 初始化成功");
        RunOnce(_initCallback, true, f[0], f[1], f[2], f[3]);
    } else {
        engine::LogInfo("TessuInitCallBack _initCallback 初始化失败");
        // On failure the first two fields are passed on in the device and install id positions,
        // and the other two are empty. This also empties the slot, so a later success would need a
        // new TessuSetInitCallback.
        RunOnce(_initCallback, false, f[0], f[1], std::string(), std::string());
    }
}

void CoreManager::UploadFileCallBack(const std::string& info) {
    engine::LogInfo("CoreManager UploadFileCallBack info = " + info);
    // The result comes first and the path second, as in "true#dir/a.png", so a path that contains
    // '#' stays whole.
    const HostFields f(info, 2);
    auto it = _upLoadFileCallback.find(f[1]);
    if (it == _upLoadFileCallback.end()) return;
    // One answer serves all callbacks waiting on the path, oldest first. The entry is moved out
    // and erased before the loop, so a callback may start a new upload to the same path without
    // changing the list being walked.
    auto callbacks = std::move(it->second);
    _upLoadFileCallback.erase(it);
    for (auto& cb : callbacks)
        if (cb) cb(IsOk(f[0]), f[1]);
}

void CoreManager::BoxRewardCallBack(const std::string& info) {
    engine::LogInfo("CoreManager BoxRewardCallBack info = " + info);
    const HostFields f(info, 2);
    static const std::map<std::string, BoxEventType> kNames = {
        {"BoxClick", BoxEventType::BoxClick},       {"BoxShow", BoxEventType::BoxShow},
        {"BoxClose", BoxEventType::BoxClose},       {"BoxReward", BoxEventType::BoxReward},
        {"BoxProgress", BoxEventType::BoxProgress}, {"BoxProgressFinish", BoxEventType::BoxProgressFinish},
        {"BoxAdShow", BoxEventType::BoxAdShow}};
    std::optional<BoxEventType> event;
    // Names are tried first, then numbers, so "BoxShow#x" and "2#x" give the same event. A number
    // is cast without a range check, so a callback needs to handle values that have no name.
    if (auto it = kNames.find(f[0]); it != kNames.end()) event = it->second;
    else if (auto n = ParseInt(f[0])) event = static_cast<BoxEventType>(*n);
    if (!event) {
        engine::LogError("Invalid BoxEventType: " + f[0]);
        return;
    }
    // The callback stays set, because one box can report several events, such as BoxShow and later
    // BoxClose.
    if (_boxCallBack) _boxCallBack(*event, f[1]);
}

// Works the other way round from the other answers: the host asks, and the current scene name is
// sent back with setSceneName.
void CoreManager::GetSceneNameCallBack() {
    const std::string name = engine::Runtime::Current().sceneName();
    mInterface->setSceneName(name);
    Log(Tag, "scene name = " + name);
}

}  // namespace Kp
