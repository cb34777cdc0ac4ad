#include "framework/utils/http/NetHttpClient.h"

#include <mutex>
#include <optional>
#include <utility>

#include "framework/utils/halvex/CErrCode.h"
#include "framework/utils/http/FormEncoding.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Runtime.h"

namespace TZ {

using Halvex::Base::ErrCode::CErrCode;

namespace {

// Where the transport's thread leaves the result for the main thread.
struct Mailbox {
    std::mutex mutex;
    std::optional<HttpResult> result;
};

}  // namespace

struct NetHttpClient::RequestState {
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::shared_ptr<HttpTransfer> transfer;
    int64_t deadlineMs = 0;
    engine::Runtime* runtime = nullptr;
    int hookId = 0;

    ~RequestState() {
        if (transfer) transfer->Cancel();
        if (hookId && engine::Runtime::Exists() && &engine::Runtime::Current() == runtime) runtime->RemoveStageHook(hookId);
    }
};

NetHttpClient::NetHttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

NetHttpClient::~NetHttpClient() = default;

int NetHttpClient::CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeout, const Cookies& cookies) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeout;
    return Start(std::move(request), std::move(callback), cookies, CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
}

int NetHttpClient::CreatePostResponse(const std::string& url, ResponseDelegate callback, const Parameters& parameters,
                                      int timeout, const Cookies& cookies) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.contentType = "application/x-www-form-urlencoded";
    request.timeoutMs = timeout;
    GetPostContent(parameters, request.body);
    return Start(std::move(request), std::move(callback), cookies, CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION);
}

int NetHttpClient::CreateRawPostResponse(const std::string& url, ResponseDelegate callback, const std::string& body,
                                         const std::string& contentType, const Headers& headers, int timeout) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.contentType = contentType;
    request.headers = headers;
    request.timeoutMs = timeout;
    return Start(std::move(request), std::move(callback), {}, CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION);
}

bool NetHttpClient::GetPostContent(const Parameters& parameters, std::string& content) {
    content.clear();
    if (parameters.empty()) return false;
    for (const auto& [key, value] : parameters) {
        if (!content.empty()) content += '&';
        content += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return true;
}

int NetHttpClient::Start(HttpRequest request, ResponseDelegate callback, const Cookies& cookies, int failCode) {
    std::string error;
    if (m_RequestState) error = "a request is already in flight";
    else if (!engine::Runtime::Exists()) error = "no runtime to complete the request on";
    else if (request.timeoutMs <= 0) error = "the time-out must be positive";
    else if (!transport_) error = "no transport";

    auto state = std::make_unique<RequestState>();
    if (error.empty()) {
        request.cookies = cookies;
        std::weak_ptr<Mailbox> box = state->mailbox;
        state->transfer = transport_->Start(request, [box](HttpResult result) {
            if (auto mailbox = box.lock()) {
                std::lock_guard lock(mailbox->mutex);
                if (!mailbox->result) mailbox->result = std::move(result);
            }
        }, error);
        if (!state->transfer && error.empty()) error = "the transport refused the request";
    }
    if (!error.empty()) {
        if (callback) engine::Guarded("http callback", [&] { callback(ERR_CREATEHANDLE, error); });
        return failCode;
    }

    auto& runtime = engine::Runtime::Current();
    state->runtime = &runtime;
    state->deadlineMs = runtime.clock().NowUnixMs() + request.timeoutMs;
    state->hookId = runtime.AddStageHook(engine::Stage::HostMessages, [this] { Poll(); });
    m_CurResponseCallback = std::move(callback);
    m_RequestState = std::move(state);
    m_LastStatus = 0;
    return 0;
}

void NetHttpClient::Poll() {
    if (!m_RequestState) return;
    std::optional<HttpResult> result;
    {
        std::lock_guard lock(m_RequestState->mailbox->mutex);
        result = std::move(m_RequestState->mailbox->result);
    }
    if (!result) {
        if (m_RequestState->runtime->clock().NowUnixMs() >= m_RequestState->deadlineMs)
            Complete(ERR_TIMEOUT, "the request timed out");
        return;
    }
    m_LastStatus = result->kind == HttpResult::Kind::Response ? result->status : 0;
    switch (result->kind) {
        case HttpResult::Kind::Response:
            // Redirects are not followed, so a 3xx never carries the answer.
            if (result->status >= 200 && result->status < 300) Complete(SUCCESS, result->body);
            else Complete(ERR_OTHER, "the server answered HTTP " + std::to_string(result->status) +
                                         (result->status >= 300 && result->status < 400 ? ", a redirect not followed" : ""));
            break;
        case HttpResult::Kind::Timeout: Complete(ERR_TIMEOUT, result->error); break;
        case HttpResult::Kind::Failure: Complete(ERR_OTHER, result->error); break;
    }
}

void NetHttpClient::HasException(int code, const std::string& message) { Complete(code, message); }

void NetHttpClient::Reset() {
    if (m_RequestState) Complete(ERR_OTHER, "the request was reset");
    else m_CurResponseCallback = nullptr;
}

// The callback may start the next request or destroy this client, so every
// member is settled before it runs.
void NetHttpClient::Complete(int code, const std::string& text) {
    ResponseDelegate callback = std::exchange(m_CurResponseCallback, nullptr);
    m_RequestState.reset();
    if (callback) engine::Guarded("http callback", [&] { callback(code, text); });
}

}  // namespace TZ
