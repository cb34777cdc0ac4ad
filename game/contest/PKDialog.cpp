/*
 * Fills one audience comment bubble from a row of the comment table. The constructor looks up the
 * views once, InitData writes a given row into them, and ResetDialogData draws a row through
 * PKData and passes it to InitData. A bubble can therefore be refilled any number of times without
 * being rebuilt.
 */
#include "game/contest/PKDialog.h"

#include <array>
#include <string>
#include <vector>

#include "framework/assets/LoaderManager.h"
#include "framework/tables/TableTools.h"
#include "game/contest/PKData.h"
#include "game/dress/AssetPath.h"
#include "game/dress/IdList.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/Text.h"

namespace {

void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->node()->SetActive(on);
}

}  // namespace

PKDialog::PKDialog(engine::Node* t) : transform(t) {
    dialogtext = ViewAt<engine::Text>(t, "Content/Text");
    countText = ViewAt<engine::Text>(t, "Content/Head/Count");
    emjoi1 = ViewAt<engine::Image>(t, "Content/Head/Emjoi/spr1");
    emjoi2 = ViewAt<engine::Image>(t, "Content/Head/Emjoi/spr2");
    emjoi3 = ViewAt<engine::Image>(t, "Content/Head/Emjoi/spr3");
}

void PKDialog::InitData(const DialogCommentJsonObject& row) {
    data = row;
    if (dialogtext)
        if (auto* layout = dialogtext->node()->GetComponent<engine::LayoutElement>()) layout->SetEnabled(false);
    const std::array<const engine::Ref<engine::Image>*, 3> images{&emjoi1, &emjoi2, &emjoi3};
    // An earlier row may have hidden some images, so they are all switched on before the unused
    // ones are hidden again.
    for (const auto* image : images) Show(*image, true);

    const std::vector<std::string> names = IdList::Split(row.emoji);
    // Two names fill the first two images; four names are more than the three images can hold, so
    // none is shown.
    const size_t shown = names.size() <= images.size() ? names.size() : 0;
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    for (size_t i = 0; i < images.size(); ++i) {
        const engine::Ref<engine::Image>& image = *images[i];
        if (i >= shown) {
            Show(image, false);
            continue;
        }
        if (image && loader) image->SetSprite(loader->GetGroupAssetsFromAB<engine::Sprite>(AssetPath::Emjoi, names[i]));
    }
    if (countText) countText->SetText(std::to_string(row.likes));
    if (dialogtext) dialogtext->SetText(row.text);
}

void PKDialog::ResetDialogData() {
    const PKData& pk = PKData::GetInstance();
    const int rows = static_cast<int>(pk.DialogTableDic.size());
    // Without a row to show, the bubble keeps its present content.
    if (const DialogCommentJsonObject* row = TableTools::GetInstance().getDataByID(pk.Draw(1, rows), pk.DialogTableDic))
        InitData(*row);
}
