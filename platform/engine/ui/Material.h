#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

using Vec4 = std::array<float, 4>;

// A material asset: a shader the renderer knows by name ("" default, "grey"
// desaturates, "holeRect"/"holeCircle" dim around a hole) and its float and
// vector properties. Images share one instance when they are given the same
// pointer, so a property set on it shows on all of them.
class Material {
public:
    explicit Material(std::string name = "", std::string shader = "") : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key) const;
    void SetVector(const std::string& key, Vec4 value) { vectors_[key] = value; }
    Vec4 GetVector(const std::string& key) const;
    bool HasProperty(const std::string& key) const { return floats_.count(key) || vectors_.count(key); }

    // A new instance of "Material/UIGray" ({"shader": "grey", "floats": {...},
    // "vectors": {...}}) from the resources. Nullable: null when missing.
    static std::shared_ptr<Material> Load(const std::string& resourcePath);

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
