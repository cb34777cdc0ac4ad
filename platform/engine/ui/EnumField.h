#pragma once
#include <array>
#include <string>

#include "platform/engine/Fields.h"

namespace engine {

// An enum property written by name in templates ("MiddleCenter"); a number is
// read as the value itself. Unknown names are an error of the template.
template <class E, size_t N>
void EnumField(Fields& f, const char* key, E& value, const std::array<const char*, N>& names) {
    if (!f.loading()) {
        size_t i = static_cast<size_t>(value);
        f.json()[key] = i < N ? names[i] : "";
        return;
    }
    auto it = f.json().find(key);
    if (it == f.json().end() || it->is_null()) return;
    if (it->is_number_integer()) {
        value = static_cast<E>(it->template get<int>());
        return;
    }
    const std::string name = it->template get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) {
            value = static_cast<E>(i);
            return;
        }
    throw std::invalid_argument(std::string("unknown ") + key + " \"" + name + "\"");
}

}  // namespace engine
