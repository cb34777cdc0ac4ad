#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// One pointer action from the window, the script or a test.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    Vec2 position;      // screen pixels, origin bottom-left
    float wheel = 0;    // scroll steps, for Kind::Wheel
};

// Input state of the current frame. Events queued between frames are applied
// at the start of the next step, in order.
class Input {
public:
    void Queue(const PointerEvent& e) { pending_.push_back(e); }
    void QueueKeyDown(int key) { pendingKeys_.push_back(key); }
    void QueueText(const std::string& text) { pendingText_ += text; }

    // Called by the runtime at the start of a frame.
    void BeginFrame();

    bool GetMouseButtonDown() const { return downThisFrame_; }
    bool GetMouseButtonUp() const { return upThisFrame_; }
    bool GetMouseButton() const { return held_; }
    Vec2 mousePosition() const { return position_; }
    float wheelDelta() const { return wheel_; }
    bool GetKeyDown(int key) const { return keysDown_.count(key) > 0; }
    const std::string& textThisFrame() const { return text_; }
    // This frame's events, in order, for the event system.
    const std::vector<PointerEvent>& events() const { return events_; }
    bool multiTouchEnabled = false;

private:
    std::vector<PointerEvent> pending_, events_;
    std::vector<int> pendingKeys_;
    std::unordered_set<int> keysDown_;
    std::string pendingText_, text_;
    bool downThisFrame_ = false, upThisFrame_ = false, held_ = false;
    Vec2 position_;
    float wheel_ = 0;
};

// Screen values the game reads and sets.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 320;
    int sleepTimeout = -2;  // system setting; -1 never sleeps
    bool hasFocus = true;
    bool fullScreen = false;
};

}  // namespace engine
