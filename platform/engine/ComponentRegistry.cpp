#include "platform/engine/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> table;
    return table;
}

}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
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
    std::vector<std::string> names;
    for (auto& [name, _] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine
