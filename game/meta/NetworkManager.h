#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/SingleTon.h"

namespace TZ {
class HttpTransport;
class NetHttpClient;
}  // namespace TZ

// The game's own posts: the feedback record, sent with one retry. The post
// outlives the screen that asked for it.
class NetworkManager : public SingleTon<NetworkManager> {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // `response` 1 when the service took it, 0 after the last failed attempt.
    using NetworkCompleteCallback = std::function<void(int response, const std::string& payID)>;

    static constexpr int kAttempts = 2;
    int defaultTimeout = 5;  // seconds

    NetworkManager();
    ~NetworkManager();

    // The address is logged; the body and headers carry the signature and
    // are not.
    void PostRequest(const std::string& Url, const std::string& FeedBackToken, const Headers& head_datas,
                     NetworkCompleteCallback completeCallback);
    // Tests hand in a fake wire.
    void SetTransport(std::shared_ptr<TZ::HttpTransport> transport);

private:
    struct Post;
    static void Attempt(std::shared_ptr<Post> post);
    std::shared_ptr<TZ::HttpTransport> transport_;
};
