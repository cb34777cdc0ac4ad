#pragma once
#include "platform/engine/Component.h"

namespace TZ {

// Runs the panel controller's timed sequences (the loading-panel waits and
// the 1 s close wait). It sits on "CanvasRoot", so a sequence outlives the
// panels it opens and closes, and dies with the scene or the controller.
class PanelSequenceHost : public engine::Component {};

}  // namespace TZ
