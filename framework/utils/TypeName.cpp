/*
 * Turns a type's mangled name into a readable one with dots as namespace separators, and keeps the
 * raw name if demangling fails.
 */
#include "framework/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TZ {

std::string DotTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer that the caller owns, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted.push_back('.');
            // Steps over the second colon, so "TZ::Tools" becomes "TZ.Tools".
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

}  // namespace TZ
