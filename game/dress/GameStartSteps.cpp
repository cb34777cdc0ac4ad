#include "game/dress/GameStartSteps.h"

#include "platform/engine/Log.h"

namespace {

GameStartSteps::Table& Steps() {
    static GameStartSteps::Table table;
    return table;
}

}  // namespace

bool GameStartSteps::Register(GameStartSlot slot, std::string name, std::function<void()> run) {
    Steps().at(static_cast<size_t>(slot)) = {std::move(name), std::move(run)};
    return true;
}

const GameStartSteps::Step& GameStartSteps::Get(GameStartSlot slot) { return Steps().at(static_cast<size_t>(slot)); }

void GameStartSteps::Run(GameStartSlot slot) {
    const Step& step = Get(slot);
    if (!step.run) {
        engine::LogWarning("game start step " + std::to_string(static_cast<int>(slot)) + " not registered; skipped");
        return;
    }
    step.run();
}

GameStartSteps::Table GameStartSteps::Swap(Table table) {
    std::swap(table, Steps());
    return table;
}
