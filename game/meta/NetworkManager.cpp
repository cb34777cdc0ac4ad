/*
 * Sends a post in the background and reports the outcome through a callback. PostRequest packs all
 * that is needed into a shared Post, and Attempt sends it and handles the answer. A failed attempt
 * schedules the next one until none are left.
 */
#include "game/meta/NetworkManager.h"

#include "framework/utils/http/HttpTransport.h"
#include "framework/utils/http/NetHttpClient.h"
#include "game/meta/FeedBackPost.h"
#include "framework/utils/Timer.h"
#include "platform/engine/Log.h"

// State of one request across its attempts. The answer closure shares ownership, so the request
// does not depend on the manager or the caller. Its own transport pointer means SetTransport
// affects only later posts.
struct NetworkManager::Post {
    std::string url, body;
    Headers headers;
    NetworkCompleteCallback done;
    int attemptsLeft = kAttempts;
    int timeoutMs = 0;
    std::shared_ptr<TZ::HttpTransport> transport;
    std::shared_ptr<TZ::NetHttpClient> client;
};

NetworkManager::NetworkManager() : transport_(TZ::HttpTransport::Default()) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::SetTransport(std::shared_ptr<TZ::HttpTransport> transport) { transport_ = std::move(transport); }

void NetworkManager::PostRequest(const std::string& Url, const std::string& FeedBackToken, const Headers& head_datas,
                                 NetworkCompleteCallback completeCallback) {
    engine::LogInfo("FeedBackUrl：" + Url);
    auto post = std::make_shared<Post>();
    post->url = Url;
    post->body = FeedBackToken;
    post->headers = head_datas;
    post->done = std::move(completeCallback);
    post->timeoutMs = defaultTimeout * 1000;
    post->transport = transport_;
    Attempt(std::move(post));
}

void NetworkManager::Attempt(std::shared_ptr<Post> post) {
    // Counted before sending: 2 becomes 1, so a first failure retries; the second attempt leaves 0
    // and its failure is final.
    post->attemptsLeft -= 1;
    // Each attempt is a new request on its own client.
    post->client = std::make_shared<TZ::NetHttpClient>(post->transport);
    auto answer = [post](int code, const std::string& text) {
        // The client that gives this answer is let go (or replaced) after it.
        // Only a 200 counts as taken by the service.
        const int status = post->client->lastStatus();
        if (code == TZ::NetHttpClient::SUCCESS && status == 200) {
            engine::LogInfo("FeedBack传入服务器成功");
            // The empty task holds the client until the timer runs, so it is not destroyed inside
            // its own callback.
            Timer::SetTimeout(0, [client = post->client] {});
            if (post->done) post->done(1, "");
            return;
        }
        engine::LogError("post request error,result:" + std::to_string(status) + (text.empty() ? "" : " (" + text + ")"));
        if (post->attemptsLeft > 0) {
            // Deferred because Attempt replaces `post->client`, which is still delivering this
            // answer.
            Timer::SetTimeout(0, [post] { Attempt(post); });
            return;
        }
        Timer::SetTimeout(0, [client = post->client] {});
        if (post->done) post->done(0, "");
    };
    post->client->CreateRawPostResponse(post->url, answer, post->body, FeedBackPost::kContentType, post->headers,
                                        post->timeoutMs);
}
