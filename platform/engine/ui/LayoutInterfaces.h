#pragma once

namespace engine {

// A component that reports sizes to the layout system. A negative value means
// "no opinion"; among the components of a node the highest priority with an
// opinion wins, ties taking the largest.
struct LayoutProvider {
    virtual ~LayoutProvider() = default;
    // Called children first, horizontal pass before the vertical one.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rect sizes and positions: layout groups place their
// children, fitters size their own node. Called parents first; on one node
// fitters run before groups.
struct LayoutController {
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsOwnSize() const { return false; }
};

// A layout element that asks to be left out of its parent's group.
struct LayoutIgnorer {
    virtual ~LayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
