/*
 * Opens the dressing screen in a running game and turns category numbers, grid positions and dress
 * ids into tap paths or into the state behind the screen. OpenDress comes first, because it boots
 * the game that Tab and Close use. The grid helpers all read DressData's TargetDressList, so an
 * index from CellOf fits Cell as long as the grid has not been refilled in between. Worn reads the
 * outfit model and RoleWears the character, so a test can check that the two agree.
 */
#include "tests/game/dress/DressScreenFixture.h"

#include "framework/panels/PanelController.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/DressItem.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/ScrollRect.h"

namespace dress_test {

testing_support::GameHarness& DressScreenFixture::OpenDress(OpenDressType mode, testing_support::HarnessOptions options) {
    // The options count only when this call boots the game; with a game already running they are
    // ignored.
    if (!game) Boot(std::move(options));
    game->advance(0.5);
    TZ::PanelController::Instance().Open("DressPanel", {mode});
    // The normal mode opens behind the loading panel.
    game->advance(mode == OpenDressType::Dress ? 4.0 : 0.5);
    return *game;
}

std::string DressScreenFixture::Tab(int big) {
    const std::string path = std::string(kPanel) + "/TypeScroll/Viewport/Content/TypeItem" + std::to_string(big);
    engine::Node* tab = game->find(path);
    engine::Node* row = game->find(std::string(kPanel) + "/TypeScroll");
    auto* scroll = row ? row->GetComponent<engine::ScrollRect>() : nullptr;
    // The path is returned even when the tab or its row is missing, so the failure shows up where
    // the caller taps it.
    if (!tab || !scroll || !scroll->content()) return path;
    // Centre the tab in the row.
    const auto tabCorners = tab->GetWorldCorners();
    const auto rowCorners = row->GetWorldCorners();
    // Half the sum of two opposite corners is the centre. A row from 0 to 600 has its centre at
    // 300 and a tab from 700 to 800 at 750, so the shift is -450.
    const float shift = (rowCorners[0].x + rowCorners[2].x) / 2 - (tabCorners[0].x + tabCorners[2].x) / 2;
    engine::Node* content = scroll->content();
    const float scale = content->lossyScale().x;
    // The shift is in world units and the anchored position in local ones, so it is divided by the
    // scale: -450 at scale 0.5 moves the content by -900. A scale of zero counts as 1 to avoid
    // dividing by zero.
    content->SetAnchoredPosition({content->anchoredPosition().x + shift / (scale == 0 ? 1 : scale), content->anchoredPosition().y});
    game->step();
    return path;
}

std::vector<engine::Node*> DressScreenFixture::Cells() const {
    std::vector<engine::Node*> out;
    auto& list = DressData::GetInstance().TargetDressList;
    if (!list) return out;
    // The cast is not checked at run time, so the list must hold nothing but DressItem cells. The
    // returned pointers do not keep the cells alive.
    for (const auto& cell : *list) out.push_back(std::static_pointer_cast<DressItem>(cell)->transform.get());
    return out;
}

std::string DressScreenFixture::Cell(int index, const char* part) const {
    const auto cells = Cells();
    // An index of -1 from CellOf ends here too, so asking for an absent dress gives a path that
    // matches nothing instead of an out-of-range read.
    if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) return "missing-cell";
    return cells[index]->Path() + "/Background/" + part;
}

int DressScreenFixture::CellOf(int id) const {
    auto& list = DressData::GetInstance().TargetDressList;
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if (std::static_pointer_cast<DressItem>((*list)[i])->dressid == id) return static_cast<int>(i);
    return -1;
}

// The ids come in ascending slot order. A missing model and an unknown category both give an empty
// list.
std::vector<int> DressScreenFixture::Worn(int big) {
    std::vector<int> out;
    const auto& model = DressBodyData::GetInstance().DressBodyDataDic;
    if (!model) return out;
    auto it = model->find(static_cast<BigEquipType>(big));
    if (it == model->end()) return out;
    for (const auto& [slot, id] : it->second) out.push_back(id);
    return out;
}

// Also false when there is no character yet, so a false answer alone does not prove that the
// character is there.
bool DressScreenFixture::RoleWears(const std::string& path) {
    const auto& role = SpineManager::GetInstance().DressRole;
    return role && role->SaveData.contains(path);
}

void DressScreenFixture::Close() {
    TZ::PanelController::Instance().Close("DressPanel");
    game->advance(1.0);
}

}  // namespace dress_test
