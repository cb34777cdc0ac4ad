#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

// One native-advertisement slot of the facade's template: where the ad is
// drawn and which rectangles count as clicks on it (paths from this node).
class MsgAd : public engine::Component {
public:
    std::string msgAdShowRT = ".";
    std::vector<std::string> msgAdClickRTS;

    void Fields(engine::Fields& f) override;
    // Nullable: null when the path names nothing.
    engine::Node* ShowRect() const;
    std::vector<engine::Node*> ClickRects() const;
};
