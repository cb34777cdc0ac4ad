/*
 * Null-tolerant helpers for pictures and taps, so that a cell whose view lacks a child or a
 * component simply goes without it.
 */
#include "game/dress/photo/PhotoCells.h"

#include "framework/save/EaseUse.h"
#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void SetGroupSprite(engine::Image* image, const std::string& group, const std::string& name) {
    if (!image) return;
    if (auto sprite = EaseUse::LoadSprite<engine::Sprite>(group, name)) image->SetSprite(sprite);
}

void SetBundleSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (auto sprite = EaseUse::LoadSprite<engine::Sprite>(name)) image->SetSprite(sprite);
}

engine::Image* ImageAt(engine::Node* view, const char* path) {
    engine::Node* n = view ? view->Find(path) : nullptr;
    return n ? n->GetComponent<engine::Image>() : nullptr;
}

// The listener holds only a weak token. A shared one would keep the flag alive as long as the
// button, the expired check would never fail, and `fn` could run on a destroyed cell through its
// captured `this`.
void OnCellClick(engine::Node* view, const std::shared_ptr<bool>& alive, std::function<void()> fn) {
    auto* button = view ? view->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    std::weak_ptr<bool> token = alive;
    button->onClick.AddListener([token, fn = std::move(fn)] {
        if (!token.expired()) fn();
    });
}
