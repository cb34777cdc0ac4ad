#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TZ {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;
    std::string contentType;
    std::map<std::string, std::string> cookies;
    // Sent after the content type, in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutMs = 0;  // the transport's own limit on the whole transfer
};

struct HttpResult {
    enum class Kind { Response, Timeout, Failure };
    Kind kind = Kind::Failure;
    int status = 0;      // Response: the HTTP status
    std::string body;    // Response: the body as received
    std::string error;   // Timeout, Failure: what went wrong
};

// One transfer in flight. Cancel stops it; its completion may still have
// been delivered just before.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual void Cancel() = 0;
};

// Carries requests over the wire. `done` runs once per started transfer
// (unless it is cancelled first), on whatever thread the transport uses.
class HttpTransport {
public:
    using Done = std::function<void(HttpResult)>;
    virtual ~HttpTransport() = default;
    // Null (with `error` set) when the transfer cannot be started.
    virtual std::shared_ptr<HttpTransfer> Start(const HttpRequest& request, Done done, std::string& error) = 0;

    // The libcurl transport.
    static std::shared_ptr<HttpTransport> Default();
};

}  // namespace TZ
