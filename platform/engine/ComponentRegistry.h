#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// Components by type name, so templates can name them. Game components
// register themselves with QUEN_REGISTER_COMPONENT at start-up.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& typeName, Factory factory);
    // Also lets AddComponent<T>() know T's registered name.
    static bool Register(const std::string& typeName, std::type_index type, Factory factory);
    // Empty when the type was never registered.
    static std::string NameOf(std::type_index type);
    // Nullable: null when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define QUEN_CONCAT_INNER(a, b) a##b
#define QUEN_CONCAT(a, b) QUEN_CONCAT_INNER(a, b)
#define QUEN_REGISTER_COMPONENT(Type, Name)                                                  \
    static const bool QUEN_CONCAT(quenRegisteredComponent_, __COUNTER__) =                   \
        ::engine::ComponentRegistry::Register(Name, typeid(Type), [] { return std::make_unique<Type>(); })
