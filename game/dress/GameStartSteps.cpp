/*
 * Runs the step registered for a slot; an empty one is skipped so that later steps still run.
 */
#include "game/dress/GameStartSteps.h"

#include "platform/engine/Log.h"

void GameStartSteps::Run(GameStartSlot slot) {
    const Step& step = Get(slot);
    if (!step.run) {
        engine::LogWarning("game start step " + std::to_string(static_cast<int>(slot)) + " not registered; skipped");
        return;
    }
    step.run();
}
