/*
 * Queues text messages from the host under one mutex and hands them to named handlers when Drain
 * runs. Post only appends, so no handler runs inside it, and the receiver is looked up at
 * delivery, not at posting.
 */
#include "platform/host/Messages.h"

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"

namespace host {

Messages& Messages::Get() {
    static Messages messages;
    return messages;
}

void Messages::Register(const std::string& receiver, Handler handler) {
    std::lock_guard lock(mutex_);
    receivers_[receiver] = std::move(handler);
}

void Messages::Unregister(const std::string& receiver) {
    std::lock_guard lock(mutex_);
    receivers_.erase(receiver);
}

void Messages::Post(const std::string& receiver, const std::string& method, const std::string& payload) {
    std::lock_guard lock(mutex_);
    queue_.push_back({receiver, method, payload});
}

size_t Messages::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Messages::Drain() {
    std::vector<Message> batch;
    {
        // Taking the whole queue lets handlers run without the lock, so one may Post or Unregister
        // without deadlock. What it posts waits for the next Drain.
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (const auto& m : batch) {
        // A copy, so a handler that unregisters itself stays alive until its call ends.
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            auto it = receivers_.find(m.receiver);
            if (it != receivers_.end()) handler = it->second;
        }
        if (!handler) {
            engine::LogWarning("host message to unknown receiver " + m.receiver + "." + m.method + " dropped");
            continue;
        }
        engine::Guarded("host message " + m.receiver + "." + m.method, [&] { handler(m.method, m.payload); });
    }
}

}  // namespace host
