/*
 * Shared UI helpers with three parts that keep state: a paced toast queue, one reusable currency
 * effect per type, and the remembered colours of texts. Toasts and effects are created under the
 * panel controller's layers on first use and rebuilt when their nodes are gone. A toast is shown
 * at once when the pacing allows it, otherwise its text waits for the repeating timer. The
 * remaining functions measure content and fit nodes to the screen without touching that state,
 * apart from the cached top distance.
 */
#include "framework/ui/GardenTools.h"

#include <algorithm>

#include "framework/assets/LoaderManager.h"
#include "framework/panels/AssetsPath.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/CollectCurrcyEffect.h"
#include "framework/utils/HostClasses.h"
#include "framework/utils/Tools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/host/Bridge.h"

namespace {

constexpr float kToastPacing = 0.4f;
constexpr const char* kCurrcyEffect = "Prefabs/Common/currcyEffect";

// Null both when the order has no layer and when the layer's node is gone.
engine::Node* Layer(TZ::PanelOrder order) {
    auto& layers = TZ::PanelController::Instance().panelOrders;
    auto it = layers.find(order);
    return it == layers.end() ? nullptr : it->second.get();
}

}  // namespace

GardenTools::GardenTools() = default;
GardenTools::~GardenTools() = default;

// ---- toasts -----------------------------------------------------------------

bool GardenTools::FindToastParts() {
    // Stays 0 while the tips layer lives, so the refill loop below runs only after a layer was
    // lost.
    size_t lostViews = 0;
    if (!tipTransform) {
        // A new tips layer: the old views went with the old one. The pool is
        // rebuilt to its size and the waiting texts stay, shown in order.
        lostViews = toastTipList.size();
        toastTipList.clear();
        tipRepectTween.Kill();
        // With texts still waiting, new toasts must queue behind them, so the direct way stays
        // shut until the queue is empty.
        canShowNewTip = toastTipStringList.empty();
        tipTransform = Layer(TZ::PanelOrder::CanvasTips);
    }
    if (!tipPreGo)
        if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) tipPreGo = loader->LoadPrefab(TZ::AssetsPath::ToastTip);
    if (!tipTransform || !tipPreGo) {
        engine::LogError("toast: no tips layer or toast template");
        return false;
    }
    // If four views went with the old layer, four are made again; a failed instantiation ends the
    // loop early instead of spinning.
    while (toastTipList.size() < lostViews && AddToastView()) {}
    // Restarts the timer killed above. Without it nothing would drain the queue or set
    // canShowNewTip again.
    if (!canShowNewTip && !tipRepectTween.IsActive()) RepectTween();
    return true;
}

// Dereferences the template, so call it only once FindToastParts has found the template and the
// layer.
bool GardenTools::AddToastView() {
    engine::Node* view = engine::Instantiate(*tipPreGo, tipTransform.get(), TZ::AssetsPath::ToastTip);
    if (view) toastTipList.push_back(std::make_unique<TZ::ToastTip>(view));
    return view != nullptr;
}

TZ::ToastTip* GardenTools::IdleToast() {
    // A view whose node was destroyed is passed over even though it is not showing.
    for (auto& tip : toastTipList)
        if (!tip->isShow && tip->transform) return tip.get();
    return nullptr;
}

void GardenTools::ShowToastTip(TZ::ToastType toastType, const ToastPara& para) {
    if (!FindToastParts()) return;
    // Stays empty when the type and the kind of value do not match, such as LangID with a string;
    // the toast is then shown without text.
    std::string text;
    if (toastType == TZ::ToastType::LangID && std::holds_alternative<int>(para))
        text = TZ::Tools::GetLanguage(std::get<int>(para));
    else if (toastType == TZ::ToastType::Text && std::holds_alternative<std::string>(para))
        text = std::get<std::string>(para);
    // Adds at most one view per call, until the list holds maxTipCount + 1.
    if (static_cast<int>(toastTipList.size()) <= maxTipCount) AddToastView();
    if (canShowNewTip)
        if (TZ::ToastTip* tip = IdleToast()) {
            tip->StartAnimation(text);
            // Shuts the direct way until a timer tick finds the queue empty. Of three toasts sent
            // together, the first shows now and the other two wait for later ticks.
            canShowNewTip = false;
            RepectTween();
            return;
        }
    // Reached while pacing is on or when no view is idle. The text is kept and not dropped.
    toastTipStringList.push_back(std::move(text));
}

void GardenTools::RepectTween() {
    // Only one timer may run, and restarting it measures the pause from the toast just shown.
    tipRepectTween.Kill();
    tipRepectTween = RepeatInterval(-1, kToastPacing, [this] { ToastStep(); });
}

void GardenTools::ToastStep() {
    // The timer keeps ticking after this; the next toast shown directly restarts it.
    if (toastTipStringList.empty()) {
        canShowNewTip = true;
        return;
    }
    // One text at most per tick. With no idle view the text stays at the front and is tried again
    // on the next tick, which keeps the order.
    if (TZ::ToastTip* tip = IdleToast()) {
        tip->StartAnimation(toastTipStringList.front());
        toastTipStringList.pop_front();
    }
}

TZ::RepeatTimer GardenTools::RepeatInterval(int repeat, float intervalTime, std::function<void()> action,
                                            std::function<void()> endAction) {
    return TZ::RepeatTimer::Start(repeat, intervalTime, std::move(action), std::move(endAction));
}

// ---- currency fly-in --------------------------------------------------------

bool GardenTools::MakeCurrcyEffects() {
    // Reuses the set only if it is complete and each view still exists, so losing one view
    // rebuilds them all.
    bool alive = static_cast<int>(goldEffect.size()) == EffectLen &&
                 std::all_of(goldEffect.begin(), goldEffect.end(), [](auto& e) { return static_cast<bool>(e->transform); });
    if (alive) return true;
    goldEffect.clear();
    engine::Node* layer = Layer(TZ::PanelOrder::CanvasEffect);
    for (int i = 0; i < EffectLen; ++i) {
        engine::Node* view = layer ? engine::InstantiatePath(kCurrcyEffect, layer) : nullptr;
        if (!view) {
            engine::LogError(std::string("currency effect: no effect layer or template ") + kCurrcyEffect);
            // All or nothing: if the second view fails, the first effect is dropped too, and the
            // next call starts afresh.
            goldEffect.clear();
            return false;
        }
        // The index doubles as the type that selects the sprite, so goldEffect[type] shows the
        // matching icon.
        goldEffect.push_back(std::make_unique<CollectCurrcyEffect>(view, i));
    }
    return true;
}

void GardenTools::PlayCurrcyEffect(engine::Node* endTransform, engine::Vec3 startPos, int type, bool isWin) {
    // The effects are built before the range check, which needs the real size of the list.
    if (!MakeCurrcyEffects() || type < 0 || type >= static_cast<int>(goldEffect.size())) return;
    goldEffect[type]->PlayCurrencyAnim(startPos, endTransform, isWin ? 10 : 5);
}

void GardenTools::StopCurrcyEffect(int type) {
    // Builds nothing: before the first play the list is empty and the call does nothing.
    if (type >= 0 && type < static_cast<int>(goldEffect.size())) goldEffect[type]->Stop();
}

// ---- materials, colours, layout ---------------------------------------------

engine::MaterialPtr GardenTools::GetUIGray() {
    // Loaded once and shared; a failed load leaves it null and is tried again on the next call.
    if (!grayMaterial) grayMaterial = engine::Material::Load("Material/UIGray");
    return grayMaterial;
}

// The maps are keyed by raw pointer. A new text could be created at a dead one's address and would
// then inherit its entry, so dead entries go before a colour is added.
void GardenTools::ForgetDeadTexts() {
    std::erase_if(OldColor, [](const auto& e) { return !e.second.text; });
    std::erase_if(animDic, [](const auto& e) { return !e.second.text; });
}

void GardenTools::AddOldColor(engine::Text* text, engine::Color color) {
    if (!text) return;
    ForgetDeadTexts();
    // The first colour stays. Later calls may pass a text already painted in outColor, which must
    // not replace the original.
    OldColor.try_emplace(text, TextColor{text, color});
}

bool GardenTools::ChangeTextColor(engine::Text* text, const std::string& dataStr, int num) {
    if (!text) return false;
    AddOldColor(text, text->color);
    // A value never saved reads as 0, so it is enough only when num is 0 or less.
    const int saved = TZ::LocalDataManager::Instance().ReadGlobleData<int>(dataStr, 0);
    // With num 100, a saved 60 paints the text in outColor and returns false; a later 150 brings
    // back the first colour and returns true.
    if (saved < num) {
        text->color = outColor;
        return false;
    }
    // The entry is there, because AddOldColor above either found or added it.
    text->color = OldColor.at(text).color;
    return true;
}

float GardenTools::HandleSelfFittingAlongAxis(int axis, engine::Node* rect, const engine::ContentSizeFitter* contentSizeFitter) {
    using Fit = engine::ContentSizeFitter::FitMode;
    const Fit fit = contentSizeFitter ? (axis == 0 ? contentSizeFitter->horizontalFit : contentSizeFitter->verticalFit)
                                      : Fit::Unconstrained;
    // Only MinSize asks for the minimum; no fitter, or an unconstrained axis, gives the preferred
    // size.
    return fit == Fit::MinSize ? engine::LayoutUtility::GetMinSize(rect, axis) : engine::LayoutUtility::GetPreferredSize(rect, axis);
}

engine::Vec2 GardenTools::GetContentSize(engine::Node* rect, const engine::ContentSizeFitter* contentSizeFitter) {
    if (!rect) return {0, 0};
    // The layout is rebuilt first so that the sizes read next match the current contents.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    return {HandleSelfFittingAlongAxis(0, rect, contentSizeFitter), HandleSelfFittingAlongAxis(1, rect, contentSizeFitter)};
}

// ---- screen adaptation ------------------------------------------------------

void GardenTools::PhoneAdaptation(engine::Node* transform, float scale, engine::Vec2 pos, bool isScale) {
    if (!transform) return;
    float a = 1, b = 0;
    const engine::Screen& screen = engine::Runtime::Current().screen();
    // The launcher's tablet flag is the host's answer; this layer sits below the launcher.
    if (screen.height > 1920 && !host::Bridge::Get().CallBool(TZ::kHostUtilsClass, "isTablet")) {
        // Height in units of a 1080-wide layout. A 1080 x 2400 screen gives h = 2400, b = 240 and
        // a = 1.25, so a node meant for y = 100 goes to -140.
        const float h = 1080.f / static_cast<float>(screen.width) * static_cast<float>(screen.height);
        // Only the shift is held at 0: a 1440 x 2000 screen gives h = 1500, so b is 0 but a is
        // about 0.78 and shrinks the node.
        b = std::max(0.f, (h - 1920.f) * 0.5f);
        a = h / 1920.f;
    }
    transform->SetLocalPosition({pos.x, pos.y - b, 0});
    // The scale argument counts only here; the other branch stretches the node's size by a alone.
    if (isScale) transform->SetLocalScale({a * scale, a * scale, 0});
    else transform->SetSizeDelta(transform->sizeDelta() * a);
}

int GardenTools::IntY() {
    // The value -1 marks it as not worked out yet. The result is kept, so a later change of screen
    // height has no effect.
    if (intY == -1) intY = engine::Runtime::Current().screen().height <= 1920 ? 160 : 180;
    return intY;
}

void GardenTools::SetTopDistance(engine::Node* transform) {
    if (!transform) return;
    // offsetMax (the top-right corner from the top-right anchor) becomes
    // (0, -IntY); the bottom-left corner stays where it is.
    engine::RectTransform& rt = transform->rectTransform();
    const engine::Vec2 offsetMax{rt.anchoredPosition.x + rt.sizeDelta.x * (1 - rt.pivot.x),
                                 rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y)};
    const engine::Vec2 change{0 - offsetMax.x, -static_cast<float>(IntY()) - offsetMax.y};
    rt.sizeDelta = rt.sizeDelta + change;
    // Moving by the pivot's share of the change holds the bottom-left corner. With zero offsets,
    // pivot 0.5 and a distance of 160, the size delta becomes -160 and the position -80: the top
    // edge drops by 160 and the bottom stays.
    rt.anchoredPosition = {rt.anchoredPosition.x + change.x * rt.pivot.x, rt.anchoredPosition.y + change.y * rt.pivot.y};
}
