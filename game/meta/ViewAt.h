#pragma once
#include <any>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"

// The component T on the child at `path` of `root`. Nullable: null when the
// child or its component is missing.
template <class T>
T* ViewAt(engine::Node* root, std::string_view path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// The open parameter at `index` when it holds a T. Nullable: null otherwise.
template <class T>
const T* ParamAt(const std::vector<std::any>& para, size_t index) {
    return index < para.size() ? std::any_cast<T>(&para[index]) : nullptr;
}
