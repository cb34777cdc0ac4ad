/*
 * Collects a message, its type and an email address, and posts them to the service set up in the
 * FeedBackService component on the panel's view. Inited binds the views and wires the buttons and
 * toggles; the chosen type is kept in toggleType until it is sent. SubmitCallBack checks the text
 * and the service, builds and signs the body, and holds sending_ until SubmitSuccessCallBack
 * clears it. An answer of 1 closes the panel, and any other leaves it open for another try.
 */
#include "game/meta/FeedBackPanel.h"

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/GameData.h"
#include "game/meta/FeedBackPost.h"
#include "game/meta/FeedBackService.h"
#include "game/meta/NetworkManager.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/host/Bridge.h"

QUEN_REGISTER_PANEL(FeedBackPanel, "FeedBackPanel");

namespace {

const engine::Color kChosen = engine::Color::FromBytes(255, 255, 255);
const engine::Color kOther = engine::Color::FromBytes(156, 149, 213);

void Toast(int languageId) {
    GardenTools::Instance().ShowToastTip(TZ::ToastType::Text, TZ::Tools::GetLanguage(languageId));
}

void SetLanguage(const engine::Ref<engine::Text>& text, int id) {
    if (engine::Text* t = text.get()) t->SetText(TZ::Tools::GetLanguage(id));
}

// Does nothing when the field, its placeholder node or the text on that node is missing.
void SetPlaceholder(const engine::Ref<engine::InputField>& input, int id) {
    engine::InputField* field = input.get();
    engine::Node* holder = field ? field->placeholder() : nullptr;
    if (auto* t = holder ? holder->GetComponent<engine::Text>() : nullptr) t->SetText(TZ::Tools::GetLanguage(id));
}

}  // namespace

void FeedBackPanel::OnInit() {
    PanelPath = AssetPath::FeedBackPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void FeedBackPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    using ViewParts::At;
    titleText = At<engine::Text>(view, "bg/title/Text");
    adviceText = At<engine::Text>(view, "bg/adviceText");
    improveText = At<engine::Text>(view, "bg/adviceBan/ImproveToggle/Label");
    complainText = At<engine::Text>(view, "bg/adviceBan/ComplainToggle/Label");
    otherText = At<engine::Text>(view, "bg/adviceBan/OtherToggle/Label");
    bugText = At<engine::Text>(view, "bg/adviceBan/BugToggle/Label");
    pagesText = At<engine::Text>(view, "bg/pagesText");
    contactText = At<engine::Text>(view, "bg/contactBan/titleText");
    yesText = At<engine::Text>(view, "bg/yesBtn/Text");
    dialogInput = At<engine::InputField>(view, "bg/dialogInput");
    facebookInput = At<engine::InputField>(view, "bg/contactBan/FacebookText/InputField");
    emailInput = At<engine::InputField>(view, "bg/contactBan/EmailText/InputField");
    phoneInput = At<engine::InputField>(view, "bg/contactBan/PhoneText/InputField");
    improveToggle = At<engine::Toggle>(view, "bg/adviceBan/ImproveToggle");
    complainToggle = At<engine::Toggle>(view, "bg/adviceBan/ComplainToggle");
    otherToggle = At<engine::Toggle>(view, "bg/adviceBan/OtherToggle");
    bugToggle = At<engine::Toggle>(view, "bg/adviceBan/BugToggle");
    yesBtn = At<engine::Button>(view, "bg/yesBtn");
    closeBtn = At<engine::Button>(view, "bg/closeBtn");

    if (auto* b = closeBtn.get()) b->onClick.AddListener([this] { CloseBtnCallBack(); });
    if (auto* b = yesBtn.get()) b->onClick.AddListener([this] { SubmitCallBack(); });
    if (auto* t = improveToggle.get()) t->onValueChanged.AddListener([this](bool on) { ImproveToggleCallBack(on); });
    if (auto* t = complainToggle.get()) t->onValueChanged.AddListener([this](bool on) { ComplainToggleCallBack(on); });
    if (auto* t = otherToggle.get()) t->onValueChanged.AddListener([this](bool on) { OtherToggleCallBack(on); });
    if (auto* t = bugToggle.get()) t->onValueChanged.AddListener([this](bool on) { BugToggleCallBack(on); });
    if (auto* input = dialogInput.get()) {
        input->characterLimit = kMessageLimit;
        // The counter is refreshed when editing ends, not on each key press.
        input->onEndEdit.AddListener([this](const std::string&) { InitPagesText(); });
    }
    InitPagesText();
    InitText();
}

void FeedBackPanel::InitText() {
    SetLanguage(titleText, 10063);
    SetLanguage(adviceText, 10064);
    SetLanguage(improveText, 10065);
    SetLanguage(complainText, 10066);
    SetLanguage(otherText, 10067);
    SetLanguage(bugText, 10068);
    SetLanguage(contactText, 10070);
    SetLanguage(yesText, 10075);
    SetPlaceholder(dialogInput, 10069);
    for (const auto& field : {facebookInput, emailInput, phoneInput}) SetPlaceholder(field, 10074);
}

// The order is a rule: ChooseType pairs index i with type i + 1, so improve is 1, complain 2,
// other 3 and bug 4. Reordering the labels would highlight the wrong one.
std::array<engine::Ref<engine::Text>, 4> FeedBackPanel::Labels() const { return {improveText, complainText, otherText, bugText}; }

void FeedBackPanel::ChooseType(int type, bool isOn) {
    // A toggle also reports being switched off. Ignoring that report means only the toggle
    // switched on sets the type and the colours, whichever of the two reports comes first.
    if (!isOn) return;
    toggleType = type;
    const auto labels = Labels();
    for (int i = 0; i < 4; ++i)
        if (engine::Text* t = labels[i].get()) t->color = i + 1 == type ? kChosen : kOther;
}

void FeedBackPanel::InitPagesText() {
    const std::string message = dialogInput ? dialogInput->text() : "";
    // Counts UTF-16 units and not characters, so an emoji beyond U+FFFF adds two.
    if (engine::Text* t = pagesText.get()) t->SetText(std::to_string(engine::Utf16Length(message)) + "/240");
}

void FeedBackPanel::SubmitCallBack() {
    if (sending_) return;
    const std::string message = dialogInput ? dialogInput->text() : "";
    if (message.empty()) {
        Toast(10077);
        return;
    }
    engine::Node* view = panelTransform.get();
    auto* service = view ? view->GetComponent<FeedBackService>() : nullptr;
    // The settings come from a component on the view. If it is absent or not configured, the
    // player gets a toast, nothing is sent, and sending_ stays false so Submit can be pressed
    // again.
    if (!service || !service->configured()) {
        Toast(18113);
        return;
    }
    Url = FeedBackPost::ServiceAddress(service->eventHost);
    if (auto* animator = yesBtn ? yesBtn->node()->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(true);

    FeedBackPost::Message record;
    record.deviceNum = host::Bridge::Get().CallString(GameData::GetInstance().AndroidClass, "getPVXDeviceId");
    record.toggleType = toggleType;
    record.email = emailInput ? emailInput->text() : "";
    record.content = message;
    const std::string body = FeedBackPost::Body(record, service->projectId);
    // Read once, because the signature, the address and the headers all carry it; separate reads
    // could put different times into one request.
    const std::string time = TZ::Tools::GetUTCTime();
    // Signs the very string that is posted, so the body must be final by now. The device number
    // has to be the one in the record too.
    const std::string sign = FeedBackPost::Sign(service->projectId, record.deviceNum, time, body);

    // Submit waits for this post's answer.
    sending_ = true;
    if (auto* b = yesBtn.get()) b->SetInteractable(false);
    engine::Ref<engine::Component> self(this);
    // sending_ is set and the button disabled before the post starts, so an answer delivered
    // inside this call would still find them set and clear sending_ last.
    NetworkManager::GetInstance().PostRequest(
        FeedBackPost::Address(Url, time), body, FeedBackPost::Headers(sign, time),
        [this, self](int response, const std::string& payID) {
            // The lambda also captures `this`, which is usable only while the reference holds; an
            // answer that comes after the panel is destroyed is dropped.
            if (self.get()) SubmitSuccessCallBack(response, payID);
        });
}

void FeedBackPanel::SubmitSuccessCallBack(int response, const std::string&) {
    // Cleared for either outcome. On success the button stays disabled, so it can't start a second
    // post while the closing animation plays.
    sending_ = false;
    if (response != 1) {
        // The player's text stays, so they can send it again.
        if (auto* b = yesBtn.get()) b->SetInteractable(true);
        Toast(18114);
        return;
    }
    // This callback captures nothing, so the toast after Close doesn't depend on the panel that
    // was just closed.
    GardenTools::Instance().NormalPanelCloseAnim(yesBtn.get(), panelTransform.get(), [] {
        TZ::PanelController::Instance().Close("FeedBackPanel");
        Toast(10079);
    }, true);
}

// Closing doesn't cancel a post under way; once the panel is destroyed, the answer is ignored and
// shows no toast.
void FeedBackPanel::CloseBtnCallBack() {
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("FeedBackPanel"); }, true);
}
