#include "framework/ui/ShapeImage.h"

#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(ShapeImage, "ShapeImage");

void ShapeImage::Fields(engine::Fields& f) {
    Image::Fields(f);
    f("offset", offset);
}

// The second and third vertices are the top corners of a simple image.
void ShapeImage::PopulateMesh(engine::Mesh& mesh) {
    Image::PopulateMesh(mesh);
    if (mesh.vertices.size() < 3) return;
    mesh.vertices[1].position.x += offset;
    mesh.vertices[2].position.x += offset;
}
