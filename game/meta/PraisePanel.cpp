/*
 * Shows a rating prompt whose stars all do the same thing: close it. Inited hooks up the stars and
 * fills the texts, onClickStar asks the controller to close, and Destroy records that the prompt
 * was seen.
 */
#include "game/meta/PraisePanel.h"

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/GameData.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(PraisePanel, "PraisePanel");

void PraisePanel::OnInit() {
    PanelPath = AssetPath::PraisePanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void PraisePanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    // Without the star group or a star's button the hook-up is skipped, and the texts are still
    // filled.
    if (engine::Node* stars = ViewParts::At(view, "aniBan/Star"))
        for (size_t i = 0; i < stars->childCount(); ++i)
            if (auto* star = stars->child(i)->GetComponent<engine::Button>())
                star->onClick.AddListener([this, i] { onClickStar(static_cast<int>(i)); });
    titleText = ViewParts::At<engine::Text>(view, "aniBan/Title/Text");
    text = ViewParts::At<engine::Text>(view, "aniBan/Text");
    if (auto* t = titleText.get()) t->SetText(TZ::Tools::GetLanguage(10059));
    if (auto* t = text.get()) t->SetText(TZ::Tools::GetLanguage(10060));
}

void PraisePanel::onClickStar(int) {
    if (mIsClickStart) return;
    TZ::PanelController::Instance().Close("PraisePanel");
}

// Recording it here rather than in onClickStar counts the prompt as seen however it is closed,
// even if no star was tapped. The flag goes to GameData and to the save, so the two agree.
void PraisePanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    GameData::GetInstance().isPareseed = true;
    TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_isPareseed", true);
    TZ::PanelBase::Destroy(panel, name);
}
