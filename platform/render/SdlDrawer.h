#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace render {

// Draws a draw list on an SDL renderer with SDL_RenderGeometry: screen
// pixels (origin bottom-left) are flipped and scaled to the output.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    void Draw(const DrawList& list, int screenWidth, int screenHeight, engine::Color background);
    // The same in steps, for a caller that draws some commands itself.
    void Begin(int screenWidth, int screenHeight);
    void Clear(engine::Color background);
    void DrawOne(const DrawCommand& cmd);
    void End();

private:
    void DrawMesh(const engine::Mesh& mesh);
    bool DrawAsRect(const engine::Mesh& mesh, SDL_Texture* tex, bool grey);
    void DrawHole(const engine::Mesh& mesh, const DrawCommand& cmd);
    void SetClip(bool clipped, engine::Rect clip);
    void AddVertex(engine::Vec2 p, engine::Vec2 uv, engine::Color c, bool grey);
    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
    int screenHeight_ = 0;
    int frames_ = 0;
    bool clipOn_ = false;
    engine::Rect clip_;
};

}  // namespace render
