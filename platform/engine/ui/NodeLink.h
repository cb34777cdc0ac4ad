#pragma once
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {

class Node;

// A widget's reference to another node, written in templates as a path from
// the widget's node ("Fill", "../Group"). The path is resolved on first use,
// once the whole template exists; a node set from code is saved back as a
// relative path.
class NodeLink {
public:
    // Nullable: null when unset, unresolvable or destroyed.
    Node* Get(const Node* from);
    void Set(Node* node) {
        node_ = node;
        path_.clear();
        resolved_ = true;
    }
    void Field(Fields& f, const char* key, const Node* owner);

private:
    std::string path_;
    Ref<Node> node_;
    bool resolved_ = false;
};

// "a/../b" from `from`; ".." steps to the parent. Nullable.
Node* ResolveNodePath(const Node* from, const std::string& path);
// The path from `from` to `to` in that form ("" when they are the same node).
std::string RelativeNodePath(const Node* from, const Node* to);

}  // namespace engine
