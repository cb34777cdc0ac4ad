/*
 * Passes device actions to the Android host by method name over the bridge, and performs HTTP
 * POSTs as a coroutine. A request hands its arguments to the coroutine, which starts a transfer
 * and then waits on a small shared record that the transport's callback fills. When the record is
 * marked done, the coroutine copies the result out and calls at most one of the two callbacks.
 */
#include "sdk/tool/ToolAndroid.h"

#include <mutex>

#include "sdk/core/AndroidBridge.h"
#include "sdk/core/CoreManager.h"

namespace Kp {

void ToolAndroid::ShockPhone() { AndroidBridge::Instance().CallFun("shockPhone"); }
void ToolAndroid::ShockPhoneTime(int64_t millseconds) { AndroidBridge::Instance().CallFun("shockPhoneTime", {millseconds}); }
void ToolAndroid::ApplicationExit() { AndroidBridge::Instance().CallFun("applicationExit"); }
void ToolAndroid::SetKeyEnable() { AndroidBridge::Instance().CallFun("setKeyEnable"); }
void ToolAndroid::ShowToast(const std::string& str) { AndroidBridge::Instance().CallFun("showToast", {str}); }

namespace {

void HttpLog(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("HttpRequest", msg);
}

// Shared by the coroutine and the transport's callback. Each holds a shared_ptr, so a late answer
// still has somewhere to land if the coroutine is gone. The mutex guards both other fields.
struct Pending {
    std::mutex mutex;
    bool done = false;
    TZ::HttpResult result;
};

// The parameters are taken by value because the coroutine frame must own them across the wait;
// references to the caller's strings could dangle by then.
engine::Routine PostStep(std::shared_ptr<TZ::HttpTransport> transport, std::string url, std::string requestParams,
                         ToolBase::TextCallback onSuccess, ToolBase::TextCallback onError) {
    // The body can carry a signed order: its size is logged, never its text.
    HttpLog("HttpRequest url = " + url + "     requestParams = (" + std::to_string(requestParams.size()) + " bytes)");
    TZ::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = requestParams;
    request.contentType = url.find("postLittleGameData") != std::string::npos ? "application/octet-stream"
                                                                               : "application/x-www-form-urlencoded";
    request.timeoutMs = 15000;
    auto pending = std::make_shared<Pending>();
    std::string error;
    // The transfer keeps running on the transport's thread; its answer waits here.
    auto transfer = transport ? transport->Start(request, [pending](TZ::HttpResult r) {
        std::lock_guard lock(pending->mutex);
        pending->result = std::move(r);
        pending->done = true;
    }, error) : nullptr;
    // Without a transfer handle the failure is recorded here, so the wait below ends instead of
    // hanging.
    if (!transfer) {
        std::lock_guard lock(pending->mutex);
        pending->result.kind = TZ::HttpResult::Kind::Failure;
        pending->result.error = error.empty() ? "no transport" : error;
        pending->done = true;
    }
    co_await engine::Until([pending] {
        std::lock_guard lock(pending->mutex);
        return pending->done;
    });
    // Copying under the lock lets the callbacks run without holding the mutex.
    TZ::HttpResult result;
    {
        std::lock_guard lock(pending->mutex);
        result = pending->result;
    }
    if (result.kind != TZ::HttpResult::Kind::Response) {
        HttpLog("HttpRequest NetworkError response: " + result.error + ", isHttpError: False");
        if (onError) onError(result.error);
        co_return;
    }
    HttpLog("HttpRequest responseCode:" + std::to_string(result.status) + "   response: " + result.body);
    // Success needs both status 200 and a non-empty body. A 204, or a 200 with no text, goes to
    // onError, which may then receive an empty string.
    if (result.status == 200 && !result.body.empty()) {
        if (onSuccess) onSuccess(result.body);
    } else if (onError) {
        onError(result.body);
    }
}

}  // namespace

std::optional<engine::Routine> ToolAndroid::Request(const std::string& url, const std::string& requestParams,
                                                    TextCallback onSuccess, TextCallback onError) {
    return PostStep(transport_, url, requestParams, std::move(onSuccess), std::move(onError));
}

}  // namespace Kp
