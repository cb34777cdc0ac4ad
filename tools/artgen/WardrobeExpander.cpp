/*
 * Walks categories, then items, then the parts of the item's variant, and turns each part into one
 * picture description with its colours filled in. The same walk gathers the slots and bones of the
 * parts by piece name, and once an item's parts are done each gathered piece is written out as
 * skeleton JSON. Malformed input surfaces as an exception from the JSON accessors or from the bone
 * count check, so no partial result is returned.
 */
#include "tools/artgen/WardrobeExpander.h"

#include <map>
#include <stdexcept>

namespace tools {
namespace {

using nlohmann::json;

// Colour texts of the shapes take the item's families.
json Tinted(const json& value, const std::string& colour, const std::string& accent) {
    // Only the first character is a marker: with colour "rose", "$Shade" becomes "roseShade" and a
    // bare "$" becomes "rose". Arrays and objects are copied and their values tinted recursively;
    // keys, numbers and booleans stay as they are.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!text.empty() && text[0] == '$') return colour + text.substr(1);
        if (!text.empty() && text[0] == '%') return accent + text.substr(1);
        return value;
    }
    if (!value.is_structured()) return value;
    json out = value;
    for (auto& [key, child] : out.items()) child = Tinted(child, colour, accent);
    return out;
}

// Gives one bone for each slot, in slot order, so the caller can index both lists together. A
// single name is repeated for all slots; a list of another length throws.
std::vector<std::string> BonesOf(const json& part, size_t slotCount) {
    const auto& bone = part.at("bone");
    if (bone.is_string()) return std::vector<std::string>(slotCount, bone.get<std::string>());
    auto bones = bone.get<std::vector<std::string>>();
    if (bones.size() != slotCount) throw std::invalid_argument("one bone per slot expected");
    return bones;
}

// Gathers one skeleton while the parts of an item are walked. Every added bone hangs directly from
// "root", and `boneSeen` keeps a bone shared by several slots from being listed twice.
struct Piece {
    json bones = json::array({{{"name", "root"}}});
    std::map<std::string, bool> boneSeen;
    json slots = json::array();
    json skin = json::object();
    void Add(const std::string& slot, const std::string& bone, const json& at) {
        if (!boneSeen[bone]) bones.push_back({{"name", bone}, {"parent", "root"}});
        boneSeen[bone] = true;
        slots.push_back({{"name", slot}, {"bone", bone}, {"attachment", slot}});
        skin[slot][slot] = {{"x", at.at(0)}, {"y", at.at(1)}};
    }
};

}  // namespace

WardrobeExpander::Result WardrobeExpander::Expand(const json& wardrobe) {
    Result result;
    for (const auto& category : wardrobe) {
        const std::string group = category.at("group").get<std::string>();
        const auto& variants = category.at("variants");
        for (const auto& item : category.at("items")) {
            const std::string id = std::to_string(item.at(0).get<long long>());
            const auto& parts = variants.at(item.at(1).get<size_t>());
            const std::string colour = item.size() > 2 ? item.at(2).get<std::string>() : "white";
            const std::string accent = item.size() > 3 ? item.at(3).get<std::string>() : colour;
            // Keyed by id plus suffix, so parts with the same suffix share a skeleton: for id
            // 10001, parts without one meet in "10001" and parts with "b" in "10001b".
            std::map<std::string, Piece> pieces;
            size_t thumbPart = 0;
            // Found before the main loop because the default is part 0; when several parts are
            // marked, the last one wins.
            for (size_t p = 0; p < parts.size(); ++p)
                if (parts[p].value("thumb", false)) thumbPart = p;
            for (size_t p = 0; p < parts.size(); ++p) {
                const auto& part = parts[p];
                const std::string name = id + part.value("piece", "");
                auto slots = part.at("slots").get<std::vector<std::string>>();
                auto bones = BonesOf(part, slots.size());
                json picture = {{"size", part.at("size")}, {"shapes", Tinted(part.at("shapes"), colour, accent)}};
                json outs = json::array();
                for (size_t s = 0; s < slots.size(); ++s) {
                    pieces[name].Add(slots[s], bones[s], part.at("at"));
                    outs.push_back("bundles/thumb/" + name + "/" + slots[s]);
                }
                picture["out"] = outs;
                if (p == thumbPart) picture["thumb"] = {{"out", "bundles/thumb/" + group + "/" + id}, {"size", 128}};
                result.pictures.push_back(std::move(picture));
            }
            // Runs after all parts, since a later part may still add slots to an earlier piece.
            // The skeleton goes into the same folder as the piece's slot pictures.
            for (auto& [name, piece] : pieces) {
                json skel = {{"name", name}, {"bones", piece.bones}, {"slots", piece.slots}, {"skin", piece.skin}};
                result.skeletons.emplace_back("bundles/thumb/" + name + "/orvik_SkeletonData", skel.dump(1) + "\n");
            }
        }
    }
    return result;
}

}  // namespace tools
