#pragma once
#include <memory>
#include <string>

class SpineItem;
struct ZafirelData;
namespace engine {
class Node;
}

// The dressed characters of the contest screens.
namespace PKCharacters {

// The base body under `parent`, wearing `outfit`. Nullable: null without a parent.
std::shared_ptr<SpineItem> Dressed(engine::Node* parent, const ZafirelData& outfit);
// Plays `animName` once, then idles.
void PlayWithIdle(const std::shared_ptr<SpineItem>& character, const std::string& animName);

}  // namespace PKCharacters
