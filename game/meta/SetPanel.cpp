/*
 * Runs the settings window from binding to teardown. Inited looks the controls up by layout path,
 * builds the language rows, takes the switch states from MusicManager, then subscribes to language
 * changes and shows an advertisement. A switch press goes through MusicManager, and InitMusicData
 * repaints both pictures from the volumes it reports. A language change comes back through
 * InitText, which rewrites the labels and refreshes the rows. Destroy takes back the rows, the
 * subscription and the advertisement, so additions of that kind in Inited need a counterpart
 * there.
 */
#include "game/meta/SetPanel.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/meta/MusicManager.h"
#include "sdk/core/CoreManager.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_PANEL(SetPanel, "SetPanel");

namespace {

// The picture depends on the volume alone: 0.3 gives the on sprite, 0 the off one. A missing
// image, loader or sprite leaves the picture as it was.
void ShowSwitch(engine::Image* image, float volume) {
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!image || !loader) return;
    const char* name = volume > 0 ? "pop_set_btn_on" : "pop_set_btn_off";
    if (auto sprite = loader->GetGroupAssetsFromAB<engine::Sprite>(AssetPath::PublicUI, name)) image->SetSprite(sprite);
}

// A button the layout lacks is skipped, so the window still opens without it. The callbacks passed
// here hold a bare this and may run only while the panel lives.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void SetPanel::OnInit() {
    PanelPath = AssetPath::SetPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void SetPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    using ViewParts::At;
    closeBtn = At<engine::Button>(view, "bg/closeBtn");
    feedbackBtn = At<engine::Button>(view, "bg/feedBackBtn");
    musicBtn = At<engine::Button>(view, "bg/musicBtn");
    soundBtn = At<engine::Button>(view, "bg/effectBtn");
    poBtn = At<engine::Button>(view, "bg/poBtn");
    titleText = At<engine::Text>(view, "bg/title/Text");
    musicText = At<engine::Text>(view, "bg/musicBtn/Text");
    soundText = At<engine::Text>(view, "bg/effectBtn/Text");
    termText = At<engine::Text>(view, "bg/termBtn/Text");
    musicSpr = At<engine::Image>(view, "bg/musicBtn/spr");
    soundSpr = At<engine::Image>(view, "bg/effectBtn/spr");
    languageScroll = At<engine::ScrollRect>(view, "bg/languageScroll");
    Wire(closeBtn, [this] { CloseBtnCallBack(); });
    Wire(feedbackBtn, [this] { OpenFeedBackPanel(); });
    Wire(musicBtn, [this] { OnMusicCallBack(); });
    Wire(soundBtn, [this] { OnSoundCallBack(); });
    Wire(poBtn, [this] { OpenPolicyUrl(); });
    // The layout's language button shows and hides the list.
    if (auto* b = At<engine::Button>(view, "bg/languageBtn")) b->onClick.AddListener([this] { OpenLanguagePanel(); });

    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) languageItem = loader->LoadPrefab(AssetPath::LanguageItem);
    engine::Node* content = languageScroll ? languageScroll->content() : nullptr;
    if (content && languageItem)
        for (int index = 0; index < LanguageItem::kCount; ++index)
            if (engine::Node* row = engine::Instantiate(*languageItem, content)) {
                row->SetName("language_" + std::to_string(index));  // a stable path per row
                LanguageList.push_back(std::make_unique<LanguageItem>(row, index));
            }

    MusicManager& music = MusicManager::Instance();
    // A switch counts as on when its volume is above zero; the flags are set here so that the
    // first press flips the real state.
    isMusic = music.GetMusicVolume() > 0;
    isSound = music.GetSoundVolume() > 0;
    // The rows exist by now, so this first pass refreshes them as well.
    InitText();
    InitMusicData();
    TZ::EventCenter::AddListener(EventType::UpdateLanguageText, this, &SetPanel::InitText);
    InitEmail();
    HexloSDKControl::Instance().ShowYsAd(MsgShowType::T3);
}

void SetPanel::InitEmail() {
    engine::Node* email = ViewParts::At(panelTransform.get(), "bg/email");
    if (!email) return;
    const std::string address = Kp::CoreManager::Instance()->getConfigCorgameValue("Email");
    // An empty address shrinks the block to nothing by scale, without deactivating the node; a
    // configured one gives full size.
    email->SetLocalScale(address.empty() ? engine::Vec3{0, 0, 0} : engine::Vec3{1, 1, 1});
    if (auto* text = ViewParts::At<engine::Text>(email, "Text"); text && !address.empty()) text->SetText("客服联系: " + address);
}

void SetPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // The row objects were built over nodes of this view, so they go before the base class
    // teardown. The listener must name the same event and method as in Inited, or a later
    // broadcast could still reach this panel.
    LanguageList.clear();
    TZ::EventCenter::RemoveListener(EventType::UpdateLanguageText, this, &SetPanel::InitText);
    TZ::PanelBase::Destroy(panel, name);
    HexloSDKControl::Instance().CloseYsAd();
}

void SetPanel::OnMusicCallBack() {
    isMusic = !isMusic;
    // The manager changes first: InitMusicData reads the volume back, so the other order would
    // paint the old state.
    MusicManager::Instance().ChangeMusicSwitch(isMusic);
    InitMusicData();
}

void SetPanel::OnSoundCallBack() {
    isSound = !isSound;
    MusicManager::Instance().ChangeSoundSwitch(isSound);
    InitMusicData();
}

void SetPanel::InitMusicData() {
    MusicManager& music = MusicManager::Instance();
    ShowSwitch(musicSpr.get(), music.GetMusicVolume());
    ShowSwitch(soundSpr.get(), music.GetSoundVolume());
}

void SetPanel::OpenFeedBackPanel() { Kp::CoreManager::Instance()->OpenUserAgreement(); }

void SetPanel::OpenPolicyUrl() { Kp::CoreManager::Instance()->OpenPrivacyPolicy(); }

void SetPanel::OpenLanguagePanel() {
    // The flag starts false, so the first press shows the list and the second hides it.
    isShowLanguage = !isShowLanguage;
    if (engine::ScrollRect* scroll = languageScroll.get()) scroll->node()->SetActive(isShowLanguage);
}

void SetPanel::CloseBtnCallBack() {
    // Closing waits in the callback handed to the animation and goes by the name the panel was
    // registered under, so the two strings must match.
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("SetPanel"); }, true);
}

void SetPanel::InitText() {
    auto set = [](const engine::Ref<engine::Text>& text, int id) {
        if (engine::Text* t = text.get()) t->SetText(TZ::Tools::GetLanguage(id));
    };
    set(titleText, 10014);
    set(musicText, 10152);
    set(soundText, 10151);
    // The layout's own labels follow the language too.
    ViewParts::RefreshLanguageTexts(panelTransform.get());
    for (auto& row : LanguageList) row->OnSelect();
}
