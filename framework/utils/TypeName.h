#pragma once
#include <string>
#include <typeinfo>

namespace TZ {

// The game's full name of a type, as logs and save keys spell it: namespaces
// joined by "." ("TZ.LanguageJsonObject", "ZafirelData").
std::string DotTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DotTypeName(typeid(T));
    return name;
}

}  // namespace TZ
