/*
 * Creates the bubbles of both comment columns and scrolls them in endless tweens. Build loads the
 * bubble prefab once, files the new bubbles in PKData's shared lists, where ResetDialogList finds
 * them, and starts one sequence per panel. Kill ends the sequences and takes this object's bubbles
 * out of those lists again.
 */
#include "game/contest/PKDialogColumns.h"

#include <memory>

#include "framework/assets/LoaderManager.h"
#include "game/contest/PKData.h"
#include "game/contest/PKDialog.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tweens.h"

namespace {

void FillColumn(engine::Node* column, const engine::TemplateData& bubble, std::vector<std::shared_ptr<PKDialog>>& list) {
    if (!column || !bubble) return;
    for (int i = 0; i < PKDialogColumns::kBubbles; ++i) {
        engine::Node* view = engine::Instantiate(*bubble, column, AssetPath::PKDialog);
        // A copy that could not be made is skipped, so a list can hold fewer than kBubbles
        // entries.
        if (!view) continue;
        auto dialog = std::make_shared<PKDialog>(view);
        dialog->ResetDialogData();
        list.push_back(std::move(dialog));
    }
}

}  // namespace

void PKDialogColumns::Build(engine::Node* dialogPanel, engine::Node* dialogPanel2) {
    panel1_ = dialogPanel;
    panel2_ = dialogPanel2;
    PKData& pk = PKData::Instance();
    pk.DialogList.clear();
    pk.DialogList2.clear();
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    const engine::TemplateData bubble = loader ? loader->LoadPrefab(AssetPath::PKDialog) : nullptr;
    FillColumn(dialogPanel, bubble, pk.DialogList);
    FillColumn(dialogPanel2, bubble, pk.DialogList2);

    if (dialogPanel) {
        DialogTween = tween::Sequence::Create();
        DialogTween->Append(tween::DOLocalMoveY(dialogPanel, kTravel, kLeg)->SetEase(tween::Ease::Flash))
            ->AppendCallback([column = engine::Ref<engine::Node>(dialogPanel)] {
                // The callback holds a Ref and not the raw pointer, because the panel may be gone
                // by the time the tween reaches this point.
                if (engine::Node* n = column.get()) {
                    engine::Vec3 p = n->localPosition();
                    n->SetLocalPosition({p.x, -kTravel, p.z});
                }
            })
            ->Append(tween::DOLocalMoveY(dialogPanel, 0, kLeg)->SetEase(tween::Ease::Flash));
        DialogTween->SetLoops(-1);
    }
    if (dialogPanel2) {
        DialogTween2 = tween::Sequence::Create();
        DialogTween2->Append(tween::DOLocalMoveY(dialogPanel2, 0, kLeg)->SetEase(tween::Ease::Flash))
            ->Append(tween::DOLocalMoveY(dialogPanel2, kTravel, kLeg)->SetEase(tween::Ease::Flash));
        // After each round the column returns to the bottom before it rises again, and its bubbles
        // change at that moment. Column 1 has no such step here and keeps its comments.
        DialogTween2->SetLoops(-1)->OnStepComplete([column = engine::Ref<engine::Node>(dialogPanel2)] {
            if (engine::Node* n = column.get()) n->SetAnchoredPosition({0, -kTravel});
            PKData::Instance().ResetDialogList(2);
        });
    }
}

void PKDialogColumns::Kill() {
    if (DialogTween) DialogTween->Kill();
    if (DialogTween2) DialogTween2->Kill();
    DialogTween.reset();
    DialogTween2.reset();
    // The bubbles die with their screen; the lists must not outlive them.
    PKData& pk = PKData::Instance();
    // A bubble goes when its view is gone or lies under one of this object's panels. Another
    // screen may already have filed its own bubbles in the same lists, and those must stay.
    auto owned = [this](const std::shared_ptr<PKDialog>& d) {
        engine::Node* view = d ? d->transform.get() : nullptr;
        return !view || (panel1_ && view->IsChildOf(panel1_.get())) || (panel2_ && view->IsChildOf(panel2_.get()));
    };
    std::erase_if(pk.DialogList, owned);
    std::erase_if(pk.DialogList2, owned);
}
