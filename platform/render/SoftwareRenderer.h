#pragma once
#include <memory>

#include "platform/render/Renderer.h"

struct SDL_Window;

namespace render {

// Renders into an offscreen surface (headless) or a window.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window);
// Draws nothing: fast tests that never look at pixels.
std::unique_ptr<Renderer> CreateNullRenderer();

}  // namespace render
