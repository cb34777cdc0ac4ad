#include "framework/utils/http/CurlHttpTransport.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace TZ {
namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::string CookieHeader(const std::map<std::string, std::string>& cookies) {
    std::string out;
    for (const auto& [name, value] : cookies) {
        if (!out.empty()) out += "; ";
        out += name + "=" + value;
    }
    return out;
}

// Owns the easy and multi handles and the worker. The worker polls the
// multi handle so that Cancel (a wake-up) stops it at once.
class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(const HttpRequest& request, HttpTransport::Done done)
        : request_(request), done_(std::move(done)), cookies_(CookieHeader(request.cookies)) {}

    ~CurlTransfer() override {
        Cancel();
        if (worker_.joinable()) worker_.join();
        if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
        if (easy_) curl_easy_cleanup(easy_);
        if (multi_) curl_multi_cleanup(multi_);
        if (headers_) curl_slist_free_all(headers_);
    }

    bool Open(std::string& error) {
        easy_ = curl_easy_init();
        multi_ = curl_multi_init();
        if (!easy_ || !multi_) {
            error = "curl handles could not be created";
            return false;
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // A redirect comes back as it is; the callers treat it as a failure.
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        if (request_.timeoutMs > 0) curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMs));
        if (!cookies_.empty()) curl_easy_setopt(easy_, CURLOPT_COOKIE, cookies_.c_str());
        if (request_.method == "POST") {
            curl_easy_setopt(easy_, CURLOPT_POST, 1L);
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
        }
        if (!request_.contentType.empty()) {
            contentTypeHeader_ = "Content-Type: " + request_.contentType;
            headers_ = curl_slist_append(headers_, contentTypeHeader_.c_str());
        }
        for (const auto& [name, value] : request_.headers) headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        if (headers_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            error = "curl transfer could not be added";
            return false;
        }
        worker_ = std::thread([this] { Run(); });
        return true;
    }

    void Cancel() override {
        cancelled_ = true;
        if (multi_) curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        int running = 1;
        while (!cancelled_) {
            if (curl_multi_perform(multi_, &running) != CURLM_OK || running == 0) break;
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        if (cancelled_) return;
        CURLcode code = CURLE_OK;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
            if (msg->msg == CURLMSG_DONE) code = msg->data.result;
        HttpResult result;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            result.kind = HttpResult::Kind::Response;
            result.status = static_cast<int>(status);
            result.body = std::move(body_);
        } else {
            result.kind = code == CURLE_OPERATION_TIMEDOUT ? HttpResult::Kind::Timeout : HttpResult::Kind::Failure;
            result.error = curl_easy_strerror(code);
        }
        done_(std::move(result));
    }

    HttpRequest request_;
    HttpTransport::Done done_;
    std::string cookies_;
    std::string contentTypeHeader_;
    std::string body_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<HttpTransfer> CurlHttpTransport::Start(const HttpRequest& request, Done done, std::string& error) {
    auto transfer = std::make_shared<CurlTransfer>(request, std::move(done));
    if (!transfer->Open(error)) return nullptr;
    return transfer;
}

std::shared_ptr<HttpTransport> HttpTransport::Default() { return std::make_shared<CurlHttpTransport>(); }

}  // namespace TZ
