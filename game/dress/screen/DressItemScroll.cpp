/*
 * Finds the grid's widgets under the given node and hands the scroll content to the item pool as
 * the parent for its cells.
 */
#include "game/dress/screen/DressItemScroll.h"

#include "framework/utils/Helper.h"
#include "game/dress/screen/DressItemPool.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScrollRect.h"

DressItemScroll::DressItemScroll(engine::Node* transform) {
    scroll = transform->GetComponentInChildren<engine::ScrollRect>(true);
    canvasGroup = transform->GetComponent<engine::CanvasGroup>();
    // Content() reads `scroll`, so this has to follow its assignment.
    DressItemPool::GetInstance().pool().setMtrans(Content());
}

engine::Node* DressItemScroll::Content() const {
    engine::ScrollRect* s = scroll.get();
    return s ? s->content() : nullptr;
}

void DressItemScroll::SetCanvasActive(bool active) { TZ::Helper::SetActive(canvasGroup.get(), active); }
