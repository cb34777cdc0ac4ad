#include "tests/framework/utils/http/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace http_test {

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    ::shutdown(listen_, SHUT_RDWR);
    thread_.join();
    ::close(listen_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackServer::WaitForRequests(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return received_.size() >= count; });
}

std::vector<LoopbackServer::Received> LoopbackServer::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::string LoopbackServer::Response(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackServer::Serve() {
    for (;;) {
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) return;  // shut down
        Received request;
        if (Read(fd, request)) {
            const std::string answer = handler_(request);
            {
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            changed_.notify_all();
            if (answer.empty()) {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_; });
            } else {
                ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
        ::close(fd);
    }
}

bool LoopbackServer::Read(int fd, Received& out) {
    std::string data;
    char buffer[1024];
    size_t headerEnd = std::string::npos;
    size_t length = 0;
    for (;;) {
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            out.headers = data.substr(0, headerEnd);
            const size_t at = out.headers.find("Content-Length: ");
            if (at != std::string::npos) length = std::stoul(out.headers.substr(at + 16));
        }
    }
    const size_t space1 = out.headers.find(' ');
    const size_t space2 = out.headers.find(' ', space1 + 1);
    out.method = out.headers.substr(0, space1);
    out.target = out.headers.substr(space1 + 1, space2 - space1 - 1);
    out.body = data.substr(headerEnd + 4, length);
    return true;
}

}  // namespace http_test
