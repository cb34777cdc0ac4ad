#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/meta/PetJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
namespace skeleton {
class SkeletonGraphic;
}

// One pet on screen over an instance of "Prefabs/PetItem": it idles, plays
// its next action every ten seconds of idling (or when tapped) with the
// matching sound and speech line, plays its gift animation in a contest and
// says its win or loss line. The screen that creates it calls OnDestroy
// when it goes away.
class PetItem : public std::enable_shared_from_this<PetItem> {
public:
    static constexpr float kIdleSeconds = 10;

    static std::shared_ptr<PetItem> Create(engine::Node* parent, const PetJsonObject& data, bool usePos, bool showDialog,
                                           bool interact);

    void PlayIdle();
    void NextAnimation();
    void ClearAnimation();
    void PlayAnimation();
    void CloseDialog();
    void OnPetItemClick();
    void GuideClickPet();
    void TriggerGift();
    void ShowPKResultDialog();
    void OnDestroy();

    PetJsonObject Data;
    // Nullable: the instantiated root, gone after OnDestroy.
    engine::Ref<engine::Node> Transform;
    int AnimationIndex = -1;  // the last action played
    std::vector<std::string> AnimationArray;
    std::vector<std::string> InteractArray;
    std::vector<std::string> SoundArray;
    bool ShowDialog = false;

    // Nullable each: the template's "Spine", "dialog", "dialog/Text", "hand".
    engine::Ref<skeleton::SkeletonGraphic> spine;
    engine::Ref<engine::Node> dialog;
    engine::Ref<engine::Text> dialogText;
    engine::Ref<engine::Node> hand;

private:
    PetItem() = default;
    void Build(engine::Node* parent, const PetJsonObject& data, bool usePos, bool showDialog, bool interact);
    // Plays `name` once on track 0, back to idle when it completes.
    void PlayOnce(const std::string& name);
    void PlaySound(size_t index) const;
    // Pops the bubble up with language text `langId`, then closes it.
    void PopDialog(int langId);
};
