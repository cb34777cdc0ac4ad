#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace engine {

// One vertex of the frame's draw list, in screen pixels (origin bottom-left).
struct Vertex {
    Vec2 position;
    Vec2 uv;       // normalised texture coordinates, v from the top
    Color color;
};

// The cut-out of a "hole" mesh, in screen pixels: the mesh's colour dims
// everything it covers except inside this rectangle or circle.
struct MeshHole {
    enum class Shape { Rect, Circle };
    Shape shape = Shape::Rect;
    Vec2 center;
    Vec2 halfSize;     // Rect
    float radius = 0;  // Circle
};

// Triangles with one texture (null: untextured colour).
struct Mesh {
    TexturePtr texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::string material;  // "" default; others by name (grey, hole...)
    MeshHole hole;         // used by the "hole" material
};

// Receives what components draw, in order (later on top).
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void AddMesh(Mesh mesh) = 0;
};

// A component that draws implements this; the renderer calls it in tree order.
class Drawable {
public:
    virtual ~Drawable() = default;
    // `alpha` is the inherited canvas-group alpha.
    virtual void Draw(DrawSink& sink, float alpha) = 0;
};

}  // namespace engine
