#pragma once

// What the wardrobe's shared refresh calls on the dressing screen's views:
// item cells implement IDressCell, category tabs and hair swatches
// IDressSelect.
class IDressSelect {
public:
    virtual ~IDressSelect() = default;
    virtual void OnSelect() = 0;
};

class IDressCell : public IDressSelect {
public:
    using IDressSelect::OnSelect;
    // While an item is tried on: no cell shows as selected.
    virtual void OnSelect(int dressID) = 0;
};
