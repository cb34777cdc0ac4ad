/*
 * Builds readable callback shapes: type names are demangled one by one, then joined in angle
 * brackets.
 */
#include "framework/events/CallBack.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TZ {

std::string ArgTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free; when it fails, the raw type name is
    // used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShapeName(std::initializer_list<std::string> argNames) {
    std::string out = "CallBack";
    if (argNames.size() == 0) return out;
    out += '<';
    bool first = true;
    for (const auto& n : argNames) {
        if (!first) out += ", ";
        out += n;
        first = false;
    }
    return out + '>';
}

}  // namespace TZ
