#include "platform/engine/Input.h"

namespace engine {

void Input::BeginFrame() {
    events_.swap(pending_);
    pending_.clear();
    downThisFrame_ = upThisFrame_ = false;
    wheel_ = 0;
    for (const auto& e : events_) {
        position_ = e.position;
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                downThisFrame_ = true;
                held_ = true;
                break;
            case PointerEvent::Kind::Up:
                upThisFrame_ = true;
                held_ = false;
                break;
            case PointerEvent::Kind::Wheel: wheel_ += e.wheel; break;
            case PointerEvent::Kind::Move: break;
        }
    }
    keysDown_.clear();
    keysDown_.insert(pendingKeys_.begin(), pendingKeys_.end());
    pendingKeys_.clear();
    text_.swap(pendingText_);
    pendingText_.clear();
}

}  // namespace engine
