/*
 * Prepares the shared singletons for the character tests. SetUp boots the game, installs the tiny
 * rig's loader, and replaces the dress table and the clash rules with small known ones.
 * MakeCharacter then builds a character under the scene's canvas, and Shows reads back what one of
 * its slots displays.
 */
#include "tests/game/dress/SpineFixture.h"

#include "framework/assets/LoaderManager.h"
#include "game/dress/DressData.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/skeleton/Slot.h"

namespace dress_test {
namespace {

DressUpJsonObject Row(int id, BigEquipType type) {
    DressUpJsonObject row;
    row.ID = id;
    row.BigEquipTypeID = type;
    row.dressModel = DressModel::Normal;
    return row;
}

ClashObject Rule(const char* slot, const char* equipped, std::vector<std::string> unload) {
    ClashObject rule;
    rule.stringID = slot;
    rule.equipped = equipped;
    rule.unload = std::move(unload);
    return rule;
}

}  // namespace

void SpineFixture::SetUp() {
    GameFixture::SetUp();
    Boot();
    auto owned = std::make_unique<TinyRigLoader>();
    // Taken before the move below, after which owned is null; this pointer only observes the
    // loader so that tests can read its request counts.
    loader = owned.get();
    TZ::LoaderManager::Instance().Init(std::move(owned), nullptr);

    auto& table = DressData::GetInstance().DressUpTableDic;
    table.clear();
    for (auto [id, type] : {std::pair{1001, BigEquipType::Hair}, {2001, BigEquipType::Dress}, {2002, BigEquipType::Dress},
                            {3001, BigEquipType::Coat}, {4001, BigEquipType::skirt}, {5001, BigEquipType::shirt}})
        table.Add(id, Row(id, type));

    auto& manager = SpineManager::GetInstance();
    // Emptied so that an item cached before this point is requested again from the new loader,
    // which the tests' request counts rely on.
    manager.skeletonDict.clear();
    manager.ClashTable.clear();
    manager.ClashTable.Add("coat_body", Rule("coat_body", "null",
                                             {"dress_armR_down", "dress_armR_up", "dress_armL_up", "dress_armL_down",
                                              "lsts_armR_up", "lsts_armR_down", "lsts_armL_up", "lsts_armL_down"}));
    manager.ClashTable.Add("skirt_body", Rule("skirt_body", "dress_body", {"bang"}));
}

std::shared_ptr<SpineItem> SpineFixture::MakeCharacter(bool play) {
    return SpineItem::Create("10001", game->find("CanvasRoot/Canvas"), play, true);
}

std::string SpineFixture::Shows(SpineItem& character, const std::string& slot) {
    skeleton::Slot* s = character.GetSlot(slot);
    if (!s) return "<no slot>";
    return s->attachment() ? s->attachment()->name : "";
}

}  // namespace dress_test
