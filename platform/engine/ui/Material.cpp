/*
 * Builds materials from JSON resources and answers property lookups, with zeros for a key that was
 * not set. Each load parses the text again and makes a separate instance, so a property set on one
 * leaves the others alone.
 */
#include "platform/engine/ui/Material.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {

float Material::GetFloat(const std::string& key) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? 0.f : it->second;
}

Vec4 Material::GetVector(const std::string& key) const {
    auto it = vectors_.find(key);
    return it == vectors_.end() ? Vec4{0, 0, 0, 0} : it->second;
}

std::shared_ptr<Material> Material::Load(const std::string& resourcePath) {
    auto text = Resources::Get().LoadText(resourcePath);
    if (!text) {
        LogWarning("material not found: " + resourcePath);
        return nullptr;
    }
    try {
        auto j = nlohmann::json::parse(*text);
        auto m = std::make_shared<Material>(resourcePath, j.value("shader", ""));
        if (j.contains("floats"))
            for (auto& [k, v] : j["floats"].items()) m->SetFloat(k, v.get<float>());
        if (j.contains("vectors"))
            for (auto& [k, v] : j["vectors"].items()) {
                Vec4 vec{0, 0, 0, 0};
                // Missing components stay 0 and extra ones are ignored: [1, 0.5] becomes {1, 0.5,
                // 0, 0}. A value that is not a number throws to the catch below, which gives up
                // the whole material.
                for (size_t i = 0; i < 4 && i < v.size(); ++i) vec[i] = v[i].get<float>();
                m->SetVector(k, vec);
            }
        return m;
    } catch (const std::exception& e) {
        LogError("material " + resourcePath + " is not valid: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
