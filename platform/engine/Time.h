#pragma once
#include <cstdint>

namespace engine {

// Frame time of the runtime. Read through Time::Get() or the runtime.
struct Time {
    float deltaTime = 0;          // scaled, this frame
    float unscaledDeltaTime = 0;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;

    // The current runtime's time. Valid while a runtime exists.
    static Time& Get();
};

}  // namespace engine
