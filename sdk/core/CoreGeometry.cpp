#include "platform/engine/Runtime.h"
#include "sdk/core/CanvasBounds.h"
#include "sdk/core/CoreManager.h"

namespace Kp {

engine::Canvas* CoreManager::FindRootCanvas(const engine::Node* rect) { return CanvasBounds::FindRootCanvas(rect); }

bool CoreManager::ConvertNativeParam(const engine::Node* rect, float& x, float& y, float& width, float& height,
                                     float& winWidth, float& winHeight) {
    const auto bounds = CanvasBounds::Measure(rect);
    if (!bounds) return false;
    width = bounds->rect.w;
    height = bounds->rect.h;
    winWidth = bounds->canvas.w;
    winHeight = bounds->canvas.h;
    // The rectangle's pivot is the origin of its own space.
    x = -bounds->canvas.x;
    y = bounds->canvas.max().y;
    Log(Tag, "ConvertNativeParam: width:" + std::to_string(width) + " height:" + std::to_string(height) +
                 " x:" + std::to_string(x) + " y:" + std::to_string(y) + " winWidth:" + std::to_string(winWidth) +
                 " winHeight:" + std::to_string(winHeight));
    return true;
}

bool CoreManager::SafeAreaCheck(const engine::Node* trans) {
    const SafeArea safe = GetScreenSafeRect();
    float x = 0, y = 0, width = 0, height = 0, winWidth = 0, winHeight = 0;
    // Without a canvas of some size there is nothing to place on the screen.
    if (!ConvertNativeParam(trans, x, y, width, height, winWidth, winHeight) || winWidth <= 0 || winHeight <= 0) return false;
    const auto& screen = engine::Runtime::Current().screen();
    const float kx = static_cast<float>(screen.width) / winWidth;
    const float ky = static_cast<float>(screen.height) / winHeight;
    const float cx = kx * x, cy = ky * y;
    const float halfW = kx * width / 2, halfH = ky * height / 2;
    return cx - halfW >= static_cast<float>(safe.left) && cx + halfW <= static_cast<float>(safe.right) &&
           cy + halfH <= static_cast<float>(safe.bottom) && cy - halfH >= static_cast<float>(safe.top);
}

}  // namespace Kp
