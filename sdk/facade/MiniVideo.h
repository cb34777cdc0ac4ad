#pragma once
#include "platform/engine/Component.h"

// Opens the mini-video advertisement over its own rectangle when it first
// becomes active.
class miniVideo : public engine::Component {
public:
    void Start() override;
};

// Shows itself only when the SDK offers more games, and opens them.
class moreGameBtn : public engine::Component {
public:
    void Start() override;
};
