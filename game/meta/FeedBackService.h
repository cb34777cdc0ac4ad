#pragma once
#include <string>

#include "platform/engine/Component.h"

// Where the feedback form sends to: the event service's host and the
// project identifier it issued. Set in the form's layout; both are empty
// in this build, so the form says sending is not set up.
class FeedBackService : public engine::Component {
public:
    std::string eventHost;
    std::string projectId;

    bool configured() const { return !eventHost.empty() && !projectId.empty(); }
    void Fields(engine::Fields& f) override;
};
