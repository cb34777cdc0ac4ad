#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// A background cell of the photo screen. Backgrounds listed in "photo_unlock"
// carry a video badge until a rewarded video unlocks them for good
// (settings-store list "UnlockBgId").
class DressBgItem {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Node> Video;
    int index = 0;

    DressBgItem(engine::Node* transform, int index);
    DressBgItem(const DressBgItem&) = delete;
    DressBgItem& operator=(const DressBgItem&) = delete;

    bool CheckUnlock() const { return IsBgUnlocked(index); }
    // False for a background of "photo_unlock" no video has unlocked yet.
    static bool IsBgUnlocked(int index);
    void OnClickCallBack();
    void UpdateBg();
    void OnSelect(int id);

    // "UnlockBgId": decimal ids joined by ','.
    static std::vector<int> UnlockedBgIds();
    static void SaveUnlockedBg(int id);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
