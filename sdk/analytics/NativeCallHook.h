#pragma once
#include "platform/engine/Component.h"

// Engine object the native ad SDKs would call into; the ads are the host's,
// so there is nothing to set up.
class NativeCallHook : public engine::Component {
public:
    void InitAds() {}
};
