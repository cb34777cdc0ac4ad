#pragma once
#include <memory>
#include <optional>

#include "game/dress/IDressView.h"
#include "game/dress/tables/BigEquipType.h"
#include "game/dress/tables/ColorJsonObject.h"
#include "game/dress/tables/DressUpJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

// One cell of the wardrobe grid: a wardrobe item of the open category, its
// take-off cell, or (body category) one skin colour. Bound to a pooled
// instance of "Prefabs/Dress/DressItem"; rebound for each row it shows.
class DressItem : public IDressCell, public std::enable_shared_from_this<DressItem> {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> spr, bg, check, adBan, gold, video, newspr, star;
    engine::Ref<engine::Button> clickBtn, adBtn;
    int index = 0;
    int dressid = 0;  // 0 for a colour cell
    std::optional<DressUpJsonObject> data;
    std::optional<ColorJsonObject> colorData;
    bool isClick = false;
    bool isActive = false;

    // `colorData` given: a colour cell.
    void InitItem(engine::Node* transform, int dressid, int index, const ColorJsonObject* colorData);
    // Once per new cell.
    void InitDefaultSpr();
    void OnSelect() override;
    void OnSelect(int dressID) override;
    void Clean();
    void ClickCallBack();
    void VideoCallBack();
    void RestoreDefaultDress(int bigID);
    void RestoreDefaultDress();

    // A locked row the player has not unlocked yet.
    bool IsLockedForPlayer() const;

private:
    void InitData();
    void InitBodyData();
    void InitADType();
    void InitShowAni();
    void Bind(engine::Node* transform);
    // The picture group of this cell: its category's, "dresstype" for a colour cell.
    std::string Group() const;
    bool IsDeleteRow() const;
    BigEquipType Category() const;
};
