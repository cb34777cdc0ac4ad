#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

// A colour ramp over 0..1: keys in time order, linear between them, the end
// keys held beyond them.
struct Gradient {
    struct Key {
        engine::Color color;
        float time = 0;
    };
    std::vector<Key> keys{{engine::Color::Black(), 0}, {engine::Color::White(), 1}};

    engine::Color Evaluate(float t) const;
};

void from_json(const nlohmann::json& j, Gradient& g);
void to_json(nlohmann::json& j, const Gradient& g);
