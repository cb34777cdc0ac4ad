/*
 * Turns slash-separated paths into nodes and back, and backs a link that is looked up lazily.
 * Loading stores just the path, and the first Get with a non-null start resolves it. Saving
 * prefers a path computed from the live node and falls back to the stored text.
 */
#include "platform/engine/ui/NodeLink.h"

#include <vector>

#include "platform/engine/Node.h"

namespace engine {

Node* ResolveNodePath(const Node* from, const std::string& path) {
    if (!from) return nullptr;
    Node* current = const_cast<Node*>(from);
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        // Empty parts and "." stay on the same node, so "" gives `from` itself. Stepping above the
        // root gives null and ends the loop.
        if (part == "..") current = current->parent();
        else if (!part.empty() && part != ".") current = current->Find(part);
        if (end == path.size()) break;
        start = end + 1;
    }
    return current;
}

std::string RelativeNodePath(const Node* from, const Node* to) {
    std::vector<const Node*> up;
    for (const Node* n = from; n; n = n->parent()) up.push_back(n);
    std::vector<const Node*> down;
    for (const Node* n = to; n; n = n->parent()) {
        for (size_t i = 0; i < up.size(); ++i)
            if (up[i] == n) {
                // The first match is the nearest common ancestor, and i counts the steps up to it.
                // From A/B to A/C, i is 1 and the path is "../C".
                std::string path;
                for (size_t k = 0; k < i; ++k) path += path.empty() ? ".." : "/..";
                for (auto it = down.rbegin(); it != down.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->name();
                return path;
            }
        down.push_back(n);
    }
    return "";
}

Node* NodeLink::Get(const Node* from) {
    if (!resolved_ && from) {
        // Set before the lookup, so a path that fails is not searched for again on each call.
        resolved_ = true;
        if (!path_.empty()) node_ = ResolveNodePath(from, path_);
    }
    return node_.get();
}

void NodeLink::Field(Fields& f, const char* key, const Node* owner) {
    if (f.loading()) {
        auto it = f.json().find(key);
        if (it != f.json().end() && it->is_string()) {
            path_ = it->get<std::string>();
            node_ = nullptr;
            resolved_ = false;
        }
        return;
    }
    if (Node* n = node_.get(); n && owner) f.json()[key] = RelativeNodePath(owner, n);
    else if (!path_.empty()) f.json()[key] = path_;
}

}  // namespace engine
