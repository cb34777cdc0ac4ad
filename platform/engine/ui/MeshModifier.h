#pragma once
#include "platform/engine/Drawable.h"

namespace engine {

// A component beside a graphic that reshapes or recolours its geometry after
// the graphic built it, in the node's local space (pivot at the origin),
// before it is placed on screen.
struct MeshModifier {
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
