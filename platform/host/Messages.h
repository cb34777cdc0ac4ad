#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

// Answers from the host to named receivers (engine objects), in the form the
// host sends them: receiver name, method name, one text payload. Any thread
// may Post; Drain runs on the main thread once per frame.
class Messages {
public:
    using Handler = std::function<void(const std::string& method, const std::string& payload)>;

    void Register(const std::string& receiver, Handler handler);
    void Unregister(const std::string& receiver);
    void Post(const std::string& receiver, const std::string& method, const std::string& payload);
    // Delivers everything queued so far; unknown receivers are logged and dropped.
    void Drain();
    size_t pending() const;

    static Messages& Get();

private:
    struct Message {
        std::string receiver, method, payload;
    };
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
    std::map<std::string, Handler> receivers_;
};

}  // namespace host
