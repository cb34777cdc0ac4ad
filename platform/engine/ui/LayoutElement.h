#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes given by hand to the layout group around a node; -1 leaves a value
// to the node's other providers. Disabled, it says nothing.
class LayoutElement : public Component, public LayoutProvider, public LayoutIgnorer {
public:
    bool ignore = false;
    float minW = -1, minH = -1, preferredW = -1, preferredH = -1, flexibleW = -1, flexibleH = -1;
    int priority = 1;

    float minWidth() const override { return minW; }
    float preferredWidth() const override { return preferredW; }
    float flexibleWidth() const override { return flexibleW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return preferredH; }
    float flexibleHeight() const override { return flexibleH; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
    void Fields(engine::Fields& f) override;
};

}  // namespace engine
