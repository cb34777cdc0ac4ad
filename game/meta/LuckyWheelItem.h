#pragma once
#include "game/meta/LuckyWheelJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
}

// One slot of the wheel over its view ("Gold", "Dress", "Pet" children). A
// pet slot whose pet is owned shows and pays its conversion row instead.
class LuckyWheelItem {
public:
    LuckyWheelItem(engine::Node* transform, const LuckyWheelJsonObject& data);

    // Follows the conversions of owned pets, then shows the slot's prize.
    void InitItem();

    // Nullable: the slot's view.
    engine::Ref<engine::Node> transform;
    int Index = 0;  // fixed at creation: the spin's angle is computed from it
    LuckyWheelJsonObject Data;

private:
    void ShowPet();
};
