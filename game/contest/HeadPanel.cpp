/*
 * Shows the player's profile and leads on to the head choice. Inited binds the view, draws the
 * head and fills in the texts once; after that only the picture is refreshed, when UpdateHeadImage
 * is broadcast. The numbers come from MainData and CurrencyData and are those of the moment the
 * panel was built. OnShow asks for an ad and Destroy closes it, so the two calls belong together.
 */
#include "game/contest/HeadPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/language/LanguageWords.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/HeadImage.h"
#include "game/contest/MainData.h"
#include "game/contest/PKProfile.h"
#include "game/contest/ViewParts.h"
#include "game/contest/PanelLinks.h"
#include "game/dress/AssetPath.h"
#include "game/meta/CurrencyData.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

// CloseBtnCallBack closes the panel under this name, so a change here must be made there too.
QUEN_REGISTER_PANEL(HeadPanel, "HeadPanel");

namespace {

// Joins a label from the language table with a value; a text that was not found is skipped.
void SetLine(const engine::Ref<engine::Text>& text, int languageId, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(TZ::LanguageWords::LabelLine(languageId, value));
}

}  // namespace

int HeadPanel::WinRate(int winNum, int sessionNum) {
    // The test on sessionNum also keeps the division below from dividing by zero.
    if (winNum <= 0 || sessionNum <= 0) return 0;
    // Multiplying before dividing keeps the whole percent: 2 wins in 3 contests give 200 / 3 = 66,
    // while 2 / 3 first would give 0.
    return winNum * 100 / sessionNum;
}

void HeadPanel::OnInit() {
    PanelPath = AssetPath::HeadPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void HeadPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    closeBtn = ViewParts::At<engine::Button>(view, "bg/closeBtn");
    headBtn = ViewParts::At<engine::Button>(view, "bg/TextBan/bg/HeadBan/headBtn");
    heartText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/heartText");
    sessionAllText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/winBan1/allText");
    sessionText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/winBan1/sessionText");
    oddsText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/winBan2/allText");
    scoreText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/winBan2/hignText");
    titleText = ViewParts::At<engine::Text>(view, "bg/title/Text");
    nameText = ViewParts::At<engine::Text>(view, "bg/TextBan/bg/HeadBan/roleName/Text");
    headspr = ViewParts::At<engine::Image>(view, "bg/TextBan/bg/HeadBan/spr");
    if (auto* b = closeBtn.get()) b->onClick.AddListener([this] { CloseBtnCallBack(); });
    if (auto* b = headBtn.get()) b->onClick.AddListener([this] { OpenChooseHeadPanel(); });
    UpdateHeadImage();
    InitText();
    // A head chosen in the other panel arrives here, so the profile shows it without being opened
    // again.
    TZ::EventCenter::AddListener(EventType::UpdateHeadImage, this, &HeadPanel::UpdateHeadImage);
}

void HeadPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    HexloSDKControl::Instance().ShowYsAd(MsgShowType::T1);
}

void HeadPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // Must name the same event, object and method as the AddListener call in Inited, and run
    // before the panel goes away.
    TZ::EventCenter::RemoveListener(EventType::UpdateHeadImage, this, &HeadPanel::UpdateHeadImage);
    TZ::PanelBase::Destroy(panel, name);
    HexloSDKControl::Instance().CloseYsAd();
}

void HeadPanel::UpdateHeadImage() { HeadImage::Show(headspr.get(), MainData::GetInstance().Orvik_MainData.headID); }

void HeadPanel::InitText() {
    const OrvikMainData& record = MainData::GetInstance().Orvik_MainData;
    if (engine::Text* t = nameText.get()) t->SetText(PKProfile::PlayerName());
    SetLine(heartText, 10009, std::to_string(CurrencyData::GetInstance().heartNum));
    SetLine(sessionAllText, 10010, std::to_string(record.sessionNum));
    SetLine(sessionText, 10011, std::to_string(record.winNum));
    SetLine(scoreText, 10013, std::to_string(record.hignLikeNum));
    // The rate is worked out from the two record counts on each call and is not stored anywhere.
    SetLine(oddsText, 10012, std::to_string(WinRate(record.winNum, record.sessionNum)) + "%");
    if (engine::Text* t = titleText.get()) t->SetText(TZ::Tools::GetLanguage(10007));
}

void HeadPanel::CloseBtnCallBack() {
    // The panel is closed from the animation's callback and by name, so the lambda needs no
    // pointer to this panel.
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(), [] { TZ::PanelController::Instance().Close("HeadPanel"); }, true);
}

void HeadPanel::OpenChooseHeadPanel() { PanelLinks::Open("ChooseHeadPanel"); }
