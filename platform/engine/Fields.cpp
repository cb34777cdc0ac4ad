#include "platform/engine/Fields.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

void to_json(nlohmann::json& j, const Vec2& v) { j = nlohmann::json::array({v.x, v.y}); }
void from_json(const nlohmann::json& j, Vec2& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
}
void to_json(nlohmann::json& j, const Vec3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }
void from_json(const nlohmann::json& j, Vec3& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
    v.z = j.size() > 2 ? j.at(2).get<float>() : 0.f;
}

bool ParseHexColor(const std::string& text, Color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = s[i * 2 + k];
            int d = (ch >= '0' && ch <= '9') ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                    : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    out = Color::FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

std::string ToHexColor(const Color& c) {
    auto byte = [](float f) { return static_cast<unsigned>(std::lround(Clamp01(f) * 255.f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

void to_json(nlohmann::json& j, const Color& c) { j = ToHexColor(c); }
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), c)) throw std::invalid_argument("bad colour " + j.get<std::string>());
        return;
    }
    c.r = j.at(0).get<float>();
    c.g = j.at(1).get<float>();
    c.b = j.at(2).get<float>();
    c.a = j.size() > 3 ? j.at(3).get<float>() : 1.f;
}
void to_json(nlohmann::json& j, const Rect& r) { j = nlohmann::json::array({r.x, r.y, r.w, r.h}); }
void from_json(const nlohmann::json& j, Rect& r) {
    r.x = j.at(0).get<float>();
    r.y = j.at(1).get<float>();
    r.w = j.at(2).get<float>();
    r.h = j.at(3).get<float>();
}

}  // namespace engine
