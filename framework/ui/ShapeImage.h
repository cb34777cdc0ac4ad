#pragma once
#include "platform/engine/ui/Image.h"

// An image slanted into a parallelogram: its top edge moves right by `offset`.
class ShapeImage : public engine::Image {
public:
    float offset = 0;
    void Fields(engine::Fields& f) override;

protected:
    void PopulateMesh(engine::Mesh& mesh) override;
};
