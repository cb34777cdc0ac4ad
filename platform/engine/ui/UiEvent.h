#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Guard.h"

namespace engine {

// A list of listeners a widget calls (click, value changed, end edit). Each
// listener runs inside its own exception boundary; listeners added or
// removed while it fires take effect from the next call.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& e : copy) Guarded("ui event listener", [&] { e.fn(args...); });
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
