/*
 * Builds a dressed contest character and plays single animations on it; a null parent or character
 * is tolerated.
 */
#include "game/contest/PKCharacters.h"

#include "game/contest/MainData.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"

namespace PKCharacters {

std::shared_ptr<SpineItem> Dressed(engine::Node* parent, const ZafirelData& outfit) {
    if (!parent) return nullptr;
    auto character = SpineItem::Create("10001", parent, true, true);
    if (!character) return nullptr;
    // Working on a copy keeps the caller's outfit, such as PKData's PlayBodyData, as it was.
    ZafirelData worn = outfit;
    MainData::Instance().InitDefauleBodyData(worn, *character);
    return character;
}

void PlayWithIdle(const std::shared_ptr<SpineItem>& character, const std::string& animName) {
    if (character && !animName.empty()) SpineManager::Instance().PlayAnimationWithIdle(*character, animName);
}

}  // namespace PKCharacters
