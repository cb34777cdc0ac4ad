#pragma once
#include <string>
#include <typeinfo>

#include "platform/engine/ComponentRegistry.h"

namespace TZ {

// Panels are created by their full type name ("TZ.LoadingPanel",
// "DressPanel"); the name is also the panel's key everywhere. They register
// in the component registry, so a panel type is simply its registered name.
template <class T>
std::string PanelName() {
    return engine::ComponentRegistry::NameOf(typeid(T));
}

}  // namespace TZ

// QUEN_REGISTER_PANEL(DressPanel, "DressPanel");
#define QUEN_REGISTER_PANEL(Type, FullName) QUEN_REGISTER_COMPONENT(Type, FullName)
