#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Math.h"

namespace engine {

// One visitor both loads a component's properties from a template and saves
// them back (for Instantiate of a live node), so the two can never disagree.
class Fields {
public:
    Fields(nlohmann::json& j, bool loading) : json_(j), loading_(loading) {}
    bool loading() const { return loading_; }
    nlohmann::json& json() { return json_; }

    template <class T>
    void operator()(const char* key, T& value) {
        if (loading_) {
            auto it = json_.find(key);
            if (it != json_.end() && !it->is_null()) value = it->template get<T>();
        } else {
            json_[key] = value;
        }
    }

private:
    nlohmann::json& json_;
    bool loading_;
};

void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Vec2& v);
void to_json(nlohmann::json& j, const Vec3& v);
void from_json(const nlohmann::json& j, Vec3& v);
// Colours are "#RRGGBB" or "#RRGGBBAA" text, or an array of 3 or 4 floats.
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);

// Parses "#RRGGBB" / "#RRGGBBAA" (the '#' optional); false on anything else.
bool ParseHexColor(const std::string& text, Color& out);
std::string ToHexColor(const Color& c);

}  // namespace engine
