/*
 * Shows a pet that idles, performs its actions in turn and speaks in a bubble. Build creates the
 * view and starts PlayIdle, whose timer leads to NextAnimation; when the action completes,
 * PlayIdle starts again, so the cycle sustains itself. A click or TriggerGift breaks into the
 * cycle by clearing the current animation first. Callbacks hold weak pointers, so the cycle ends
 * once the owner drops the item.
 */
#include "game/meta/PetItem.h"

#include <algorithm>

#include "framework/utils/Tools.h"
#include "game/contest/PKData.h"
#include "game/dress/IdList.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideType.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetSkeleton.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr const char* kPetItem = "Prefabs/PetItem";

// "-330,-520" -> the two integers; false when either is missing.
bool ParsePos(const std::string& text, engine::Vec2& pos) {
    const std::vector<int> xy = IdList::ParseInts(text, ',');
    // Anything but exactly two numbers is refused and leaves `pos` untouched.
    if (xy.size() != 2) return false;
    pos = {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
    return true;
}

}  // namespace

std::shared_ptr<PetItem> PetItem::Create(engine::Node* parent, const PetJsonObject& data, bool usePos, bool showDialog,
                                         bool interact) {
    // Building is a separate step because weak_from_this works only once a shared_ptr owns the
    // object, which is not yet so in the constructor. The caller has to keep the returned pointer.
    std::shared_ptr<PetItem> item(new PetItem());
    item->Build(parent, data, usePos, showDialog, interact);
    return item;
}

void PetItem::Build(engine::Node* parent, const PetJsonObject& data, bool usePos, bool showDialog, bool interact) {
    Data = data;
    ShowDialog = showDialog;
    // The three lists run in parallel: entry i of each holds the action, its spoken line and its
    // sound.
    AnimationArray = IdList::Split(data.AnimList);
    InteractArray = IdList::Split(data.Interact);
    SoundArray = IdList::Split(data.Sound);

    engine::Node* root = engine::InstantiatePath(kPetItem, parent);
    // Without the prefab the view fields stay null, and the later methods test for that.
    if (!root) return;
    Transform = root;
    if (interact)
        if (auto* button = root->GetComponent<engine::Button>())
            button->onClick.AddListener([weak = weak_from_this()] {
                if (auto self = weak.lock()) self->OnPetItemClick();
            });
    engine::Vec2 pos;
    if (usePos && ParsePos(data.Pos, pos)) root->SetAnchoredPosition(pos);
    dialog = root->Find("dialog");
    if (engine::Node* text = root->Find("dialog/Text")) dialogText = text->GetComponent<engine::Text>();
    hand = root->Find("hand");
    if (engine::Node* node = root->Find("Spine")) spine = node->GetComponent<skeleton::SkeletonGraphic>();
    if (spine) PetSkeleton::Attach(*spine, data);
    // NextAnimation adds one before playing, so -1 makes the first action entry 0.
    AnimationIndex = -1;
    PlayIdle();
}

void PetItem::PlayIdle() {
    ClearAnimation();
    skeleton::SkeletonGraphic* graphic = spine.get();
    if (!graphic || !graphic->animationState()) return;
    graphic->animationState()->SetAnimation(0, Data.Idle, true);
    // The idle timer is a tween on the renderer, so clearing kills it.
    const float alpha = graphic->color.a;
    // At full opacity the tween changes nothing visible and just measures the idle time; a paler
    // pet fades in meanwhile.
    tween::DOVirtual::Float(alpha, 1, kIdleSeconds, [ref = spine](float a) {
        if (ref) ref->color.a = a;
    })->SetTarget(graphic)->OnComplete([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->NextAnimation();
    });
}

void PetItem::ClearAnimation() {
    skeleton::SkeletonGraphic* graphic = spine.get();
    if (!graphic) return;
    // Must come first: an idle timer left running would start the next action in the middle of
    // another.
    tween::DOKill(graphic);
    if (graphic->skeleton()) graphic->skeleton()->SetToSetupPose();
    if (graphic->animationState()) graphic->animationState()->ClearTracks();
}

void PetItem::NextAnimation() {
    ClearAnimation();
    AnimationIndex += 1;
    // With three actions the index runs 0, 1, 2 and back to 0. With none it stays 0, which
    // PlayAnimation rejects as out of range.
    if (AnimationIndex >= static_cast<int>(AnimationArray.size())) AnimationIndex = 0;
    PlayAnimation();
}

void PetItem::PlayAnimation() {
    ClearAnimation();
    if (AnimationIndex < 0 || AnimationIndex >= static_cast<int>(AnimationArray.size())) {
        PlayIdle();  // a pet without actions keeps idling
        return;
    }
    const size_t index = static_cast<size_t>(AnimationIndex);
    PlayOnce(AnimationArray[index]);
    PlaySound(index);
    if (!ShowDialog) return;
    // A missing or unreadable entry falls back to language id 0.
    const std::vector<int> line = index < InteractArray.size() ? IdList::ParseInts(InteractArray[index]) : std::vector<int>{};
    PopDialog(line.empty() ? 0 : line.front());
}

void PetItem::PlayOnce(const std::string& name) {
    skeleton::SkeletonGraphic* graphic = spine.get();
    skeleton::TrackEntryPtr entry =
        graphic && graphic->animationState() ? graphic->animationState()->SetAnimation(0, name, false) : nullptr;
    if (!entry) {
        PlayIdle();  // an action the skeleton lacks: straight back to idle
        return;
    }
    entry->onComplete = [weak = weak_from_this()](skeleton::TrackEntry&) {
        if (auto self = weak.lock()) self->PlayIdle();
    };
}

void PetItem::PlaySound(size_t index) const {
    // An action without a matching sound entry plays silently.
    if (index < SoundArray.size()) MusicManager::Instance().PlayPetSound(SoundArray[index], false);
}

void PetItem::PopDialog(int langId) {
    engine::Node* bubble = dialog.get();
    if (!bubble) return;
    // Cancels the delayed closing of an earlier line, which would otherwise shrink the bubble
    // while the new line is showing.
    tween::DOKill(bubble);
    if (dialogText) dialogText->SetText(TZ::Tools::GetLanguage(langId));
    // The bubble is drawn upside down; (1, -1, 1) shows it upright.
    tween::DOScale(bubble, engine::Vec3{1, -1, 1}, 0.2f)->OnComplete([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->CloseDialog();
    });
}

void PetItem::CloseDialog() {
    // The bubble opens in 0.2 seconds, stays for 3 and shrinks in 0.2.
    if (engine::Node* bubble = dialog.get()) tween::DOScale(bubble, engine::Vec3{0, 0, 0}, 0.2f)->SetDelay(3);
}

void PetItem::OnPetItemClick() {
    GuideData::GetInstance().SaveGuideType(GuideType::ClickPet);
    if (engine::Node* h = hand.get()) {
        // The hand's tween loops without end, so it has to be killed here.
        tween::DOKill(h);
        h->SetActive(false);
    }
    NextAnimation();
}

void PetItem::GuideClickPet() {
    engine::Node* h = hand.get();
    if (!h) return;
    h->SetActive(true);
    const engine::Vec2 e = h->anchoredPosition();
    // The hand starts offset and swings to its resting place and back: from (150, 150) to (100,
    // 200) if it rests at (100, 200).
    h->SetAnchoredPosition({e.x + 50, e.y - 50});
    tween::DOAnchorPos(h, e, 0.5f)->SetLoops(-1, tween::LoopType::Yoyo);
}

void PetItem::TriggerGift() {
    ClearAnimation();
    PlayOnce(Data.PKAnime);
    // The position of the contest action in the list selects its sound; an action not listed uses
    // the first sound. AnimationIndex is not changed, so the normal cycle later resumes where it
    // was.
    auto it = std::find(AnimationArray.begin(), AnimationArray.end(), Data.PKAnime);
    PlaySound(it == AnimationArray.end() ? 0 : static_cast<size_t>(it - AnimationArray.begin()));
}

void PetItem::ShowPKResultDialog() { PopDialog(PKData::GetInstance().isPlayerWin ? Data.PKWin : Data.PKLose); }

void PetItem::OnDestroy() {
    if (skeleton::SkeletonGraphic* graphic = spine.get()) tween::DOKill(graphic);
    // The pet source is shared through the manager, so this stops whichever pet sound is playing
    // on it.
    MusicManager::Instance().StopPetSound();
    if (engine::Node* root = Transform.get()) engine::Runtime::Current().Destroy(root);
}
