#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/utils/http/HttpTransport.h"

namespace engine {
class Runtime;
}

namespace TZ {

// An HTTP client that never blocks its caller: the request runs on the
// transport's thread and its one completion (success, error or time-out)
// reaches the callback on the main thread, in the frame's host-message
// phase. One request at a time; the time-out is counted on the runtime's
// clock. Only a 2xx answer is a success; redirects are not followed.
class NetHttpClient {
public:
    enum HTTPCode { SUCCESS = 1, ERR_CREATEHANDLE = -301, ERR_TIMEOUT = -302, ERR_OTHER = -399 };
    using ResponseDelegate = std::function<void(int code, const std::string& text)>;
    using Parameters = std::map<std::string, std::string>;
    using Cookies = std::map<std::string, std::string>;

    explicit NetHttpClient(std::shared_ptr<HttpTransport> transport = HttpTransport::Default());
    ~NetHttpClient();  // a request still in flight is cancelled without a callback
    NetHttpClient(const NetHttpClient&) = delete;
    NetHttpClient& operator=(const NetHttpClient&) = delete;

    // 0 when started. When it cannot start (no runtime, a request already in
    // flight, a non-positive time-out, a transport refusal) the callback gets
    // ERR_CREATEHANDLE at once and the result is the utility library's
    // ERR_BASE_NET_HTTP_GETEXCEPTION / ERR_BASE_NET_HTTP_POSTEXCEPTION.
    // `timeout` is in milliseconds.
    int CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeout, const Cookies& cookies = {});
    // Posts the parameters as "application/x-www-form-urlencoded".
    int CreatePostResponse(const std::string& url, ResponseDelegate callback, const Parameters& parameters, int timeout,
                           const Cookies& cookies = {});

    // Posts `body` as it is, with its content type and then `headers`.
    using Headers = std::vector<std::pair<std::string, std::string>>;
    int CreateRawPostResponse(const std::string& url, ResponseDelegate callback, const std::string& body,
                              const std::string& contentType, const Headers& headers, int timeout);

    // "k=v&k2=v2" in key order, keys and values percent-encoded; false with
    // empty content when there are no parameters.
    static bool GetPostContent(const Parameters& parameters, std::string& content);

    // Passes a code and message to the remembered callback.
    void HasException(int code, const std::string& message);
    // Cancels the request in flight (its callback gets ERR_OTHER) and forgets the callback.
    void Reset();
    bool busy() const { return m_RequestState != nullptr; }
    // The HTTP status of the last answer; 0 when the request got none.
    int lastStatus() const { return m_LastStatus; }

private:
    struct RequestState;
    int Start(HttpRequest request, ResponseDelegate callback, const Cookies& cookies, int failCode);
    void Poll();
    // Ends the request in flight and calls its callback last.
    void Complete(int code, const std::string& text);

    std::shared_ptr<HttpTransport> transport_;
    ResponseDelegate m_CurResponseCallback;
    std::unique_ptr<RequestState> m_RequestState;
    int m_LastStatus = 0;
};

}  // namespace TZ
