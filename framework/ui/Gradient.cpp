/*
 * Samples a colour ramp and converts it to and from JSON. Evaluate relies on keys being in time
 * order; from_json sorts them, but code that fills `keys` directly must keep the order itself.
 */
#include "framework/ui/Gradient.h"

#include <algorithm>

#include "platform/engine/Fields.h"

engine::Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Finds the first key at or after t. Two keys at the same time make a hard step: t exactly
        // there gets the first one's colour, anything later blends from the second.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float k = span > 0 ? (t - a.time) / span : 1.f;
        return {a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                a.color.b + (b.color.b - a.color.b) * k, a.color.a + (b.color.a - a.color.a) * k};
    }
    return keys.back().color;
}

// [{"color": "#RRGGBB", "time": 0}, ...]
void from_json(const nlohmann::json& j, Gradient& g) {
    g.keys.clear();
    for (const auto& k : j) g.keys.push_back({k.at("color").get<engine::Color>(), k.at("time").get<float>()});
    // Stable, so keys with equal times keep their file order and a hard step keeps its direction.
    std::stable_sort(g.keys.begin(), g.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

void to_json(nlohmann::json& j, const Gradient& g) {
    j = nlohmann::json::array();
    for (const auto& k : g.keys) j.push_back({{"color", k.color}, {"time", k.time}});
}
