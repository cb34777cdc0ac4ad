/*
 * Keeps two maps, from type name to factory and from C++ type to name, filled by static
 * registrations and read when components are created or looked up by name.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

// A function-local static is built on first use, so registrations in other source files can run in
// whatever order static initialisation takes.
std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> table;
    return table;
}

std::map<std::type_index, std::string>& TypeNames() {
    static std::map<std::type_index, std::string> names;
    return names;
}

}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, std::type_index type, Factory factory) {
    TypeNames()[type] = typeName;
    return Register(typeName, std::move(factory));
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    auto it = TypeNames().find(type);
    return it == TypeNames().end() ? std::string() : it->second;
}

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // A repeated name replaces the earlier factory. The constant true lets the macro initialise a
    // static variable with the call.
    Table()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Table().find(typeName);
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) { return Table().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    // A std::map keeps its keys in order, so the names come out sorted.
    std::vector<std::string> names;
    for (auto& [name, _] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine
