/*
 * Runs the title screen, from its entry animation to the hand-over to the home screen. Inited
 * looks up the pieces, wires the background button, and then starts the tweens in InitUI and sets
 * up the debug button. The background is wired before the tweens start, so a tap need not wait for
 * them to end. OpenMainCallBack is the way out: it initialises the guide data, swaps the panels
 * and reports the event.
 */
#include "game/meta/StartPanel.h"

#include "framework/launch/GameLanuch.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "game/dress/AssetPath.h"
#include "game/meta/GuideData.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"

QUEN_REGISTER_PANEL(StartPanel, "StartPanel");

namespace {
constexpr float kLogoMargin = 472;
}

void StartPanel::OnInit() {
    PanelPath = AssetPath::StartPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = false;
}

void StartPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    // Without a view nothing is wired or animated. InitGMButton relies on this check, as it uses
    // panelTransform untested.
    if (!view) return;
    auto find = [view](const char* path) { return view->Find(path); };
    if (engine::Node* n = find("bg")) bg = n->GetComponent<engine::Button>();
    role = find("role");
    title = find("title");
    logo1 = find("logo1");
    logo2 = find("logo2");
    if (engine::Node* n = find("click")) click = n->GetComponent<engine::Animator>();
    if (engine::Button* b = bg.get()) b->onClick.AddListener([this] { OpenMainCallBack(); });
    InitUI();
    InitGMButton();
}

void StartPanel::InitGMButton() {
    engine::Node* gm = panelTransform->Find("GMButton");
    if (!gm) return;
    // The debug entry exists only in builds whose launcher says so.
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    gm->SetActive(launcher && launcher->isGM);
    if (auto* button = gm->GetComponent<engine::Button>())
        button->onClick.AddListener([] { TZ::PanelController::Instance().Open("GMPanel"); });
}

void StartPanel::InitUI() {
    engine::Node* view = panelTransform.get();
    // The width only decides how far out the logos start; 1080 stands in when there is no view.
    const float width = view ? view->size().x : 1080;
    if (engine::Node* r = role.get()) {
        r->SetLocalScale({0.8f, 0.8f, 0});
        // The alpha must be 0 before the fade below starts, or the image would have nothing to
        // fade in from.
        if (auto* image = r->GetComponent<engine::Image>()) image->color.a = 0;
        tween::DOScale(r, engine::Vec3{1, 1, 0}, 0.5f);
        if (auto* image = r->GetComponent<engine::Image>()) tween::DOFade(image, 1, 0.5f);
    }
    if (engine::Node* t = title.get()) {
        t->SetLocalScale({0, 0, 0});
        tween::DOScale(t, engine::Vec3{0.8f, 0.8f, 0}, 0.5f);
    }
    if (engine::Button* b = bg.get()) b->node()->SetLocalScale({1.2f, 1.2f, 0});
    // Each logo starts one view width plus the margin to its side: at width 1080 that is 1552 and
    // -1552. Only x changes, so the height set in the layout is kept.
    for (auto [logo, x] : {std::pair{logo1.get(), width + kLogoMargin}, std::pair{logo2.get(), -(width + kLogoMargin)}}) {
        if (!logo) continue;
        logo->SetAnchoredPosition({x, logo->anchoredPosition().y});
        tween::DOLocalMoveX(logo, 0, 0.5f);
    }
    engine::Ref<engine::Animator> hint = click;
    if (engine::Animator* a = hint.get()) a->node()->SetActive(false);
    if (view) {
        // This tween serves as a 0.2 second delay before the tap hint appears. The callback copies
        // the Ref and not the panel, and checks it again, since the hint may be gone by then.
        tween::DOScaleX(view, 1, 0.2f)->OnComplete([hint] {
            if (engine::Animator* a = hint.get()) {
                a->node()->SetActive(true);
                a->SetEnabled(true);
            }
        });
    }
}

void StartPanel::OpenMainCallBack() {
    // A second tap while the home screen loads must not open it again.
    if (opened_) return;
    // Set before anything else and not reset here, so one panel object opens the home screen at
    // most once.
    opened_ = true;
    GuideData::GetInstance().Init();
    auto& panels = TZ::PanelController::Instance();
    // The code after Close uses no member of this panel, so it does not depend on the panel
    // outliving the call.
    panels.Close("StartPanel");
    panels.Open("Main");
    HexloSDKControl::Instance().TJCustomEvent("app_home_show");
}
