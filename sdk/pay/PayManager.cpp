/*
 * Starts purchases on the platform interface and settles the results the host reports. A purchase
 * stores its callback in _payCallFun; the report arrives through OnHostMessage at
 * PayCheckCallBack, which either answers at once or opens a PayCheck. A check cycles through
 * ScheduleQuery, Query and OnQueryAnswer until it is paid, refused or out of tries, and EndCheck
 * then removes it. Order queries are matched to callers by trade id in queryByTrade_, other host
 * answers by action in orderCallback. init has to run first, because the forwarding methods use
 * mInterface without checking it.
 */
#include "sdk/pay/PayManager.h"

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/CoreCallbackTypes.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/records/JsonFields.h"
#include "sdk/extend/Sys.h"
#include "sdk/extend/TimerTask.h"
#include "sdk/pay/PayAndroid.h"

namespace Kp {
namespace {

// Maps the first field of an answer to ret: "1" gives 1, "-1" gives -1, and anything else, an
// empty field included, gives 0.
int OrderRet(const std::string& text) { return text == "1" ? 1 : text == "-1" ? -1 : 0; }

}  // namespace

// One reported payment being confirmed with the order service.
struct PayManager::PayCheck {
    // What the host reported, not what the order service says; only PaySuccess and PayFail reports
    // go on to be queried.
    PayStatus status = PayStatus::PayFail;
    std::string payId, userData, tId;
    // Queries sent so far, raised at the start of Query and compared with kMaxQueries when an
    // answer calls for another.
    int count = 0;
    int lastRet = 0;     // the answer that made the next query: -1 failed, 1 unpaid
    std::string target;  // this chain's own timer target
};

void PayManager::init() {
    // An interface that is already set is kept, so calling init again repeats only its init call.
    if (!mInterface) mInterface = std::make_unique<PayAndroid>();
    mInterface->init();
}

void PayManager::OnHostMessage(const std::string& method, const std::string& payload) {
    // Messages with other names go on to the base class.
    if (method == "PayCheckCallBack") PayCheckCallBack(payload);
    else if (method == "OrderCheckCallBack") OrderCheckCallBack(payload);
    else MonoSingleton::OnHostMessage(method, payload);
}

void PayManager::Log(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("PAY", msg);
}

// ---- purchases ----

void PayManager::OrderPay(int payId, OrderPayCallbackHandler callFun) {
    // One slot serves the purchases, CheckOrder and ShowPayFailDialog, so a later call replaces a
    // callback still waiting. It is filled before the platform call, so a result that arrives
    // during that call finds it.
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId);
}
void PayManager::OrderPay(int payId, int price, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price);
}
void PayManager::OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, userData);
}
void PayManager::OrderPay(int payId, int price, const std::string& userData, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, userData);
}
void PayManager::OrderPay(int payId, int price, int type, const std::string& userData, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, type, userData);
}
void PayManager::OrderPay(const std::string& payId, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId);
}
void PayManager::OrderPay(const std::string& payId, int price, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price);
}
void PayManager::OrderPay(const std::string& payId, const std::string& userData, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, userData);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& userData,
                          OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, userData);
}
void PayManager::OrderPay(const std::string& payId, int price, int type, const std::string& userData,
                          OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, type, userData);
}
void PayManager::OrderPay(int isUseConfig, const PayParam& payParam, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    StringMap dic;
    // Copies the pairs into the map type the interface takes; if a key occurs twice, the later
    // value wins.
    for (const auto& [k, v] : payParam.ToDic()) dic[k] = v;
    mInterface->OrderPay(dic, isUseConfig);
}
void PayManager::OrderPay(int isUseConfig, const StringMap& dic, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(dic, isUseConfig);
}
void PayManager::OrderPay(const PayParam& payParam, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    // Sends the parameters as one JSON text, where the two overloads above send a map with the
    // isUseConfig flag.
    mInterface->OrderPay(payParam.ToJson());
}
void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush);
}
void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                          const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                          const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush, productId);
}
void PayManager::OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, payDesc, giftId, giftType, levelId, tokenType, userData, payPush, userId,
                         custom);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush, const std::string& productId,
                          OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush, productId);
}
void PayManager::OrderPay(const std::string& payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                          const std::string& userData, const std::string& payPush, const std::string& userId,
                          const std::string& custom, OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPay(payId, price, payDesc, giftId, giftType, levelId, tokenType, userData, payPush, userId,
                         custom);
}
void PayManager::OrderPayWithType(int payId, int price, int payType, const std::string& userData,
                                  OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPayWithType(payId, price, payType, userData);
}
void PayManager::OrderPayWithType(const std::string& payId, int price, int payType, const std::string& userData,
                                  OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->OrderPayWithType(payId, price, payType, userData);
}
void PayManager::CheckOrder(const std::string& orderId, OrderPayCallbackHandler callFun) {
    // Shares the pay slot, so the outcome of this check reaches the game the same way as a
    // purchase result.
    _payCallFun = std::move(callFun);
    mInterface->QueryOrder(orderId);
}
void PayManager::ShowPayFailDialog(OrderPayCallbackHandler callFun) {
    _payCallFun = std::move(callFun);
    mInterface->ShowPayFailDialog();
}
void PayManager::SetInventoryCallBack(OrderPayCallbackHandler callFun) {
    Log("SetInventoryCallBack 设置补单回调");
    mInterface->ReplenishmentPayOrder();
    _inventoryCallFun = std::move(callFun);
}

// ---- the pay result and its confirmation ----

bool PayManager::Deliver(OrderPayCallbackHandler& slot, PayStatus status, const std::string& payId,
                         const std::string& userData, const std::string& tId) {
    // The pay callback is taken before the call, so it runs once.
    OrderPayCallbackHandler callback = std::move(slot);
    // A moved-from std::function has no guaranteed state, so the slot is emptied explicitly. Doing
    // it before the call also lets the callback start a new purchase whose own callback is not
    // wiped afterwards.
    slot = nullptr;
    // False tells OnQueryAnswer that nobody took the result, so the trade is not cleared from the
    // host.
    if (!callback) return false;
    callback(status, payId, userData, tId);
    return true;
}

// Hands a result to the inventory callback. Unlike Deliver it leaves the callback in place, so one
// registration serves any number of recovered orders. Returns false when none is set.
bool PayManager::Replenish(const PayCheck& check) {
    Log("PayCheckCallBack 执行补单回调");
    if (!_inventoryCallFun) return false;
    _inventoryCallFun(check.status, check.payId, check.userData, check.tId);
    return true;
}

// Handles one payment report from the host, whose fields are pay id, result word, user data and
// trade id. Cancelled and network-error reports go straight to the pay callback; success and
// failure are first confirmed with the order service. With no pay callback waiting, the report
// goes to the inventory callback without a query.
void PayManager::PayCheckCallBack(const std::string& param) {
    Log("PayCheckCallBack param = " + param);
    // With nobody to tell, the report is dropped before its trade id is recorded or cleared, so a
    // later report of the same trade is not taken for a duplicate.
    if (!_payCallFun && !_inventoryCallFun) return;
    const HostFields f(param, 4);
    auto check = std::make_shared<PayCheck>();
    check->payId = f[0];
    const std::string result = f[1];
    check->userData = f[2];
    check->tId = f[3];
    if (!check->tId.empty()) {
        // Two guards against repeats: the last trade id seen, if longer than 10 characters, and
        // any trade still being checked. An 11-character id reported twice in a row is dropped the
        // second time; a 2-character id is dropped only while its check is running. Reports
        // without a trade id skip both.
        if ((check->tId == _tradeId && check->tId.size() > 10) || checks_.count(check->tId)) {
            Log("PayCheckCallBack === 同一订单多次回调 orderId: " + check->tId);
            return;
        }
        _tradeId = check->tId;
    }
    if (result == "Paysuccess") check->status = PayStatus::PaySuccess;
    else if (result == "Paycancel") check->status = PayStatus::PayCancel;
    else if (result == "PayNetError") {
        check->status = PayStatus::PayNetError;
        // "1" is too short for the length test above, so this disarms the last-id guard and the
        // same trade can be reported again.
        _tradeId = "1";
    } else check->status = PayStatus::PayFail;

    // -1 is PAY_TYPE_Free in PayTypeDef. This branch returns early, so it starts no query and does
    // not clear the trade.
    if (GetDefaultPayType() == -1) {
        Log("PayCheckCallBack free类型直接回调，不进行订单查询~");
        if (_payCallFun) {
            Log("PayCheckCallBack 执行支付回调");
            Deliver(_payCallFun, check->status, check->payId, check->userData, check->tId);
        } else {
            Replenish(*check);
        }
        return;
    }
    bool checking = false;
    if (_payCallFun) {
        Log("PayCheckCallBack 执行支付回调");
        // These two outcomes are final for the caller. A reported failure is not: the order
        // service may still find the order paid, and OnQueryAnswer then delivers PaySuccess.
        if (check->status == PayStatus::PayNetError || check->status == PayStatus::PayCancel) {
            Deliver(_payCallFun, check->status, check->payId, check->userData, check->tId);
        } else {
            // The serial makes each chain's timer target unique, query_order#1 then query_order#2,
            // so removing one chain's timer leaves the others running.
            check->target = "query_order#" + std::to_string(++chainSerial_);
            // checks_ keeps the check alive, since the timer and the query callback hold only weak
            // pointers; without this entry it would vanish when the method returns. A check
            // without a trade id is stored under its target, so several of them do not collide.
            checks_[check->tId.empty() ? check->target : check->tId] = check;
            Log("PayCheckCallBack 添加query_order定时器, 3s秒后执行");
            ScheduleQuery(check);
            checking = true;
        }
    } else {
        Replenish(*check);
    }
    // A trade being confirmed stays with the host until the order service has
    // answered for it, so a failed check or a quit meanwhile does not lose it.
    if (!check->tId.empty() && !checking) ClearTradeInfoList(check->tId);
}

void PayManager::ScheduleQuery(const std::shared_ptr<PayCheck>& check) {
    // Once EndCheck has dropped the check, a timer that still fires finds the pointer expired and
    // does nothing.
    std::weak_ptr<PayCheck> weak = check;
    Extend::TimerTask::AddTask(kQueryDelay, [this, weak](int) {
        if (auto c = weak.lock()) Query(c);
    }, check->target, 1);
}

void PayManager::Query(const std::shared_ptr<PayCheck>& check) {
    // Counted before sending, because an answer can arrive inside the QueryOrderInGame call below
    // and OnQueryAnswer reads the count.
    ++check->count;
    if (check->count == 1) Log("PayCheckCallBack QueryOrder 收到结果回调查询订单状态");
    else if (check->lastRet < 0) Log("PayCheckCallBack QueryOrder 网络原因失败，再次请求 count = " + std::to_string(check->count));
    else Log("PayCheckCallBack QueryOrder 支付成功订单查询未支付，再次请求 count = " + std::to_string(check->count));
    std::weak_ptr<PayCheck> weak = check;
    QueryOrderInGame(check->tId, [this, weak](int ret, const std::string& result) {
        if (auto c = weak.lock()) OnQueryAnswer(c, ret, result);
    });
}

// Decides what one answer means for a check. A negative ret is a failed request and is retried; a
// paid order is delivered as success; an unpaid order that the host reported as paid is retried
// too, as the service may lag behind; anything else is delivered as PayFail. Each path either
// schedules another query or ends the check.
void PayManager::OnQueryAnswer(const std::shared_ptr<PayCheck>& check, int ret, const std::string& result) {
    Log("PayCheckCallBack 移除query_order定时器");
    Extend::TimerTask::RemoveTaskByTarget(check->target);
    check->lastRet = ret;
    auto retryOrGiveUp = [&](const std::string& why) {
        // count already includes the query just answered, so kMaxQueries is the total number sent:
        // with a limit of 3, the answers to queries 1 and 2 may schedule another and the third
        // gives up. The retry waits on a timer, so a query that fails at once does not recurse.
        if (check->count < kMaxQueries) {
            Log(why + result);
            ScheduleQuery(check);
            return;
        }
        // Disarms the last-id guard, so the host may report this trade again after the check has
        // ended. The trade is not cleared from the host on this path.
        _tradeId = "1";
        Log("PayCheckCallBack QueryOrder 定时器循环次数达到上限，停止请求");
        Deliver(_payCallFun, PayStatus::PayNetError, check->payId, check->userData, check->tId);
        EndCheck(check);
    };
    if (ret < 0) {
        retryOrGiveUp("PayCheckCallBack 查询失败 继续查询 result:");
        return;
    }
    Log("PayCheckCallBack 查询成功 result:" + result);
    const QueryOrderInfo info = ParseRecord<QueryOrderInfo>(result);
    Log("PayCheckCallBack 查询成功 isConsume:" + info.isConsume);
    Log("PayCheckCallBack 查询成功 tradeState:" + info.tradeState);
    // Paid requires both names to occur in the raw text and both values to match. A tradeState of
    // SUCCESS with isConsume "true" is therefore not paid: the order was already consumed.
    const bool paid = result.find("tradeState") != std::string::npos && result.find("isConsume") != std::string::npos &&
                      info.isConsume == "false" && info.tradeState == "SUCCESS";
    // The service's word on the order (ret 1) settles the trade once a caller took it.
    bool settled = false;
    if (paid) {
        // The pay callback may have been taken while the check was running. A payment the host
        // reported as successful then goes to the inventory callback instead.
        if (!_payCallFun && check->status == PayStatus::PaySuccess) {
            settled = Replenish(*check);
        } else {
            Log("PayCheckCallBack 执行支付回调");
            // Passes the pay id from the service's record, and PaySuccess even if the host had
            // reported a failure.
            settled = Deliver(_payCallFun, PayStatus::PaySuccess, info.payId, check->userData, check->tId);
        }
    } else if (ret == 1 && check->status == PayStatus::PaySuccess) {
        // Here the host says paid and the service does not yet agree. The check stays open and
        // keeps its callback until the tries run out, when the caller gets PayNetError.
        retryOrGiveUp("PayCheckCallBack 支付成功订单查询未支付，继续查询 result:");
        return;
    } else {
        // Reached when ret is 0, or when ret is 1 and the host had reported a failure too. The
        // service's pay id is used only for ret 1; otherwise the host's stands.
        const bool taken =
            Deliver(_payCallFun, PayStatus::PayFail, ret == 1 ? info.payId : check->payId, check->userData, check->tId);
        // A reply with ret 0 settles nothing, so the trade stays in the host's list for a later
        // attempt.
        settled = taken && ret == 1;
    }
    if (settled && !check->tId.empty()) ClearTradeInfoList(check->tId);
    EndCheck(check);
}

// Removes the timer and then the owning entry, under the same key rule as the insertion in
// PayCheckCallBack. The caller must hold its own shared_ptr, because the erase can drop the last
// other one while check->tId is still in use.
void PayManager::EndCheck(const std::shared_ptr<PayCheck>& check) {
    Extend::TimerTask::RemoveTaskByTarget(check->target);
    checks_.erase(check->tId.empty() ? check->target : check->tId);
}

// Gives one entry per running check, so a check without a trade id shows up as an empty string.
std::vector<std::string> PayManager::checkingTrades() const {
    std::vector<std::string> out;
    for (const auto& [key, check] : checks_) out.push_back(check->tId);
    return out;
}

// ---- order answers ----

void PayManager::OrderCheckCallBack(const std::string& info) {
    Log("PayManager GameParam OrderCheckCallBack info = " + info);
    const HostFields f(info, 3);
    // The second field names the action and picks the queue filled by SetOrderCallback; an answer
    // for which nobody waits is dropped.
    auto it = orderCallback.find(f[1]);
    if (it == orderCallback.end() || it->second.empty()) return;
    OrderCallback callback = std::move(it->second.front());
    // Removed before the call, so each registration takes one answer and the callback may register
    // itself again.
    it->second.pop_front();
    if (callback) callback(OrderRet(f[0]), f[2]);
}

void PayManager::QueryOrderInGame(const std::string& orderId, OrderCallback callFun) {
    Log("PayManager QueryOrderInGame orderId: " + orderId);
    // Queued before the request, because PayAndroid answers within the call when it cannot sign.
    queryByTrade_[orderId].push_back(std::move(callFun));
    mInterface->QueryOrderInGame(orderId);
}

void PayManager::OrderQueryAnswer(const std::string& orderId, const std::string& info) {
    // An order id nobody asked about falls back to the action queues, where the text's own second
    // field decides.
    auto it = queryByTrade_.find(orderId);
    if (it == queryByTrade_.end()) {
        OrderCheckCallBack(info);
        return;
    }
    // Callers of one id take its answers in the order they asked.
    OrderCallback callback = std::move(it->second.front());
    it->second.pop_front();
    // Emptied queues are erased, so a queue found by the lookup above has at least one caller and
    // front is valid. Erasing before the callback runs lets it query the same id again and start a
    // new queue.
    if (it->second.empty()) queryByTrade_.erase(it);
    Log("PayManager GameParam OrderCheckCallBack info = " + info);
    const HostFields f(info, 3);
    if (callback) callback(OrderRet(f[0]), f[2]);
}

void PayManager::GetUnshippedOrderListInThread(OrderCallback callFun) {
    // The name has to equal the second field of the host's answer, or OrderCheckCallBack will not
    // find this callback.
    SetOrderCallback("shipped", std::move(callFun));
    mInterface->GetUnshippedOrderListInThread();
}

void PayManager::SetOrderCallback(const std::string& action, OrderCallback callFun) {
    // An empty callback is queued as well and uses up one answer, which keeps later callers
    // matched with theirs.
    orderCallback[action].push_back(std::move(callFun));
}

// ---- lists, fee items, exit ----

std::vector<LostTrade> PayManager::GetLostTradeInfoList() {
    std::vector<LostTrade> out;
    // An unreadable list from the host is treated as empty, so callers cannot tell the two apart.
    for (const auto& entry : mInterface->GetLostTradeInfoList().value_or(std::vector<std::string>{})) {
        Log("tradeInfo = " + entry);
        const HostFields f(entry, 3);
        // Entries with fewer than two fields, or with a pay id that does not parse as an integer,
        // are left out, so the result can be shorter than the host's list.
        if (f.fields.size() < 2) continue;
        if (auto payId = ParseInt(f[1])) out.emplace_back(f[0], *payId, f[2]);
    }
    return out;
}

// Shared by the four fee lookups; what is the label put before the text in the log. Empty text,
// which PayBase's defaults return, means there is no such item.
std::optional<FeeItem> PayManager::FeeItemOf(const std::string& text, const char* what) {
    Log(std::string(what) + text);
    if (text.empty()) return std::nullopt;
    return ParseRecord<FeeItem>(text);
}

std::optional<FeeItem> PayManager::GetFeeItemByTypeAndId(int payType, int payId) {
    return FeeItemOf(mInterface->GetFeeItemByTypeAndId(payType, payId), "Pay GetFeeItemByTypeAndId FeeItem: ");
}
std::optional<FeeItem> PayManager::GetFeeItemByTypeAndId(int payType, const std::string& payId) {
    return FeeItemOf(mInterface->GetFeeItemByTypeAndId(payType, payId), "Pay GetFeeItemByTypeAndId FeeItem: ");
}
std::optional<FeeItem> PayManager::GetDefaultFeeItem(int payId) {
    return FeeItemOf(mInterface->GetDefaultFeeItem(payId), "Pay GetDefaultFeeItem FeeItem: ");
}
std::optional<FeeItem> PayManager::GetDefaultFeeItem(const std::string& payId) {
    return FeeItemOf(mInterface->GetDefaultFeeItem(payId), "Pay GetDefaultFeeItem FeeItem: ");
}

// Uses the host's exit dialog where it is supported. Otherwise it activates the ExitPanel found
// under each canvas of each root node, so several canvases can each show one, and a canvas without
// that child is passed over.
void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    for (auto& root : engine::Runtime::Current().roots())
        for (auto* canvas : root->GetComponentsInChildren<engine::Canvas>(true))
            if (auto* panel = Extend::Sys::FindChild(canvas->node(), "ExitPanel")) panel->SetActive(true);
}

}  // namespace Kp
