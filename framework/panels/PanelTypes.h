#pragma once
#include <any>
#include <vector>

namespace TZ {

// The five layers under "CanvasRoot", bottom to top.
enum class PanelOrder { Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3, CanvasAD = 4 };

// What happens to a panel after it closes.
enum class CacheType {
    Always = 0,    // kept hidden, reused forever
    Cache = 1,     // kept hidden for 5 s, then destroyed unless opened again
    RealTime = 2,  // destroyed at once
};

// Open parameters, read by the panel's OnShow.
using PanelParams = std::vector<std::any>;

}  // namespace TZ
