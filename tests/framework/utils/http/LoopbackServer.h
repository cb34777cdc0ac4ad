#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace http_test {

// A tiny HTTP server on 127.0.0.1 with an ephemeral port, one connection at
// a time, on its own thread. The handler returns the whole response text; an
// empty text holds the connection open until the server stops.
class LoopbackServer {
public:
    struct Received {
        std::string method, target, headers, body;
    };
    using Handler = std::function<std::string(const Received&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    // Blocks until the server has read `count` requests; false after 10 s.
    bool WaitForRequests(size_t count);
    std::vector<Received> received();

    static std::string Response(int status, const std::string& body);

private:
    void Serve();
    bool Read(int fd, Received& out);

    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace http_test
