/*
 * Shows the mock advertisement and a tracking-permission panel. ADS_TestSDK opens TestAdPanel with
 * a TestADType; OnShow reveals the matching part, and the two buttons report the outcome to the
 * provider and then go through closeHandle. viewType holds which kind the buttons act for, so it
 * has to follow what is on screen.
 */
#include "sdk/testads/TestAdPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/LocalDataManager.h"
#include "framework/utils/Tools.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/controllers/AdsController.h"

// The registered name is the one PanelController's Open and Close are given, so both must change
// together.
QUEN_REGISTER_PANEL(TestAdPanel, "TestAdPanel");
QUEN_REGISTER_PANEL(IDFAPanel, "IDFAPanel");

namespace {

// A missing root, node or button is skipped quietly, and the action is then never attached.
void OnClick(engine::Node* root, const char* path, std::function<void()> action) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    if (auto* button = n ? n->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(action));
}

}  // namespace

void TestAdPanel::OnInit() {
    PanelPath = "Prefabs/Panel/TestAdPanel";
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

void TestAdPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    video = view ? view->Find("Video") : nullptr;
    banner = view ? view->Find("Banner") : nullptr;
    // Both parts start hidden, since OnShow and closeHandle judge by each node's active flag.
    if (auto* v = video.get()) v->SetActive(false);
    if (auto* b = banner.get()) b->SetActive(false);
    // Null when another provider is active; the buttons then only close the view.
    sdkInstance = dynamic_cast<ADS_TestSDK*>(TZ::AdsController::Instance().AdsInstance);
    OnClick(video.get(), "earlyBtn", [this] { onEarlyBtn(); });
    OnClick(video.get(), "finishBtn", [this] { onFinish(); });
    TZ::EventCenter::AddListener(TZ::EventType::HideBanner, this, &TestAdPanel::hideBanner);
}

bool TestAdPanel::Shown(const engine::Ref<engine::Node>& part) const {
    auto* n = part.get();
    return n && n->activeSelf();
}

void TestAdPanel::OnShow(const TZ::PanelParams& para) {
    // The type is tested first because any_cast throws on a mismatch. No parameter, or one of
    // another type, means Video.
    const TestADType type = !para.empty() && para[0].type() == typeid(TestADType) ? std::any_cast<TestADType>(para[0])
                                                                                 : TestADType::Video;
    if (type == TestADType::Banner) {
        // A video or interstitial on screen stays as it is; the banner waits.
        if (!Shown(banner) && !Shown(video)) {
            viewType = TestADType::Banner;
            if (auto* b = banner.get()) b->SetActive(true);
        }
    } else {
        // Takes over even when a banner is up; the banner stays visible beside the video part.
        viewType = type;
        if (auto* v = video.get()) {
            v->SetActive(true);
            if (auto* name = v->Find("adName"))
                if (auto* text = name->GetComponent<engine::Text>())
                    text->SetText(type == TestADType::Video ? "激励视频" : "插屏广告");
        }
    }
    TZ::PanelBase::OnShow(para);
}

// Reports the close without running the temporary action, which is what sets it apart from
// onFinish.
void TestAdPanel::onEarlyBtn() {
    if (sdkInstance) {
        if (viewType == TestADType::Insert) sdkInstance->onInterstitialClose();
        else if (viewType == TestADType::Video) sdkInstance->onVideoClose();
    }
    closeHandle();
}

void TestAdPanel::onFinish() {
    if (sdkInstance) {
        if (viewType == TestADType::Insert) {
            // The action runs before the close report, so the provider still holds it at this
            // point.
            if (sdkInstance->tempIntersAction) sdkInstance->tempIntersAction("");
            sdkInstance->onInterstitialClose();
        } else if (viewType == TestADType::Video) {
            if (sdkInstance->tempStimulateAction) sdkInstance->tempStimulateAction("");
            sdkInstance->onVideoClose();
        }
    }
    closeHandle();
}

// Hides the finished part and closes the panel only when nothing is left. With a banner up,
// finishing a video hides the video, keeps the panel open and sets viewType to Banner.
void TestAdPanel::closeHandle() {
    if (viewType == TestADType::Video || viewType == TestADType::Insert)
        if (auto* v = video.get()) v->SetActive(false);
    if (!Shown(banner) && !Shown(video)) {
        TZ::PanelController::Instance().Close("TestAdPanel");
        return;
    }
    // Without this, viewType would still name the ended advertisement while only the banner shows.
    if (Shown(banner)) viewType = TestADType::Banner;
}

void TestAdPanel::hideBanner() {
    if (auto* b = banner.get()) b->SetActive(false);
}

void TestAdPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    TZ::PanelBase::Destroy(panel, name);
    // Undoes the registration made in Inited; the same object and method must be given.
    TZ::EventCenter::RemoveListener(TZ::EventType::HideBanner, this, &TestAdPanel::hideBanner);
}

void IDFAPanel::OnInit() {
    PanelPath = "IDFAPanel";
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void IDFAPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    if (engine::Node* n = view ? view->Find("Bg/SetBtn/Text") : nullptr)
        if (auto* text = n->GetComponent<engine::Text>()) text->SetText(TZ::Tools::GetLanguage(10014));
    OnClick(view, "Bg/SetBtn", [this] { gotoSetting(); });
    OnClick(view, "Bg/CloseBtn", [] { TZ::PanelController::Instance().Close("IDFAPanel"); });
}

void IDFAPanel::OnShow(const TZ::PanelParams& para) {
    auto& save = TZ::LocalDataManager::Instance();
    // A missing counter reads as 0, so the first showing stores 1.
    save.SaveGlobleData("IDFAtimes", save.ReadGlobleData("IDFAtimes", 0) + 1);
    TZ::PanelBase::OnShow(para);
}
