#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// Builds a node tree from template JSON (see README.md) under `parent`, or as
// a root when parent is null. Components wake only once the whole tree
// exists, so an Awake can Find its children. `source` names the template in
// log lines. Nullable: null when the JSON is not a node.
Node* Instantiate(const nlohmann::json& tpl, Node* parent, const std::string& source = "");
// Loads "Prefabs/..." through Resources. Nullable: null when missing.
Node* InstantiatePath(const std::string& templatePath, Node* parent);
// Deep copy of a live node (its components saved and loaded by their fields).
Node* Instantiate(const Node* original, Node* parent);
// The template form of a live node.
nlohmann::json Serialize(const Node* node);

}  // namespace engine
