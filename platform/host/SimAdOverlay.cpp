/*
 * Covers the screen with a simulated advertisement and turns the player's closing of it into the
 * network's answer. InstallAdOverlay sets the hook that SimAdNetwork::Open calls, Show builds the
 * node tree, and AdOverlay counts down until the button calls Close. The overlay keeps a plain
 * pointer to the host's network, so the host must outlive it.
 */
#include "platform/host/SimAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/host/SimHost.h"

namespace host {

std::string Caption(bool rewarded, float secondsLeft) {
    const std::string text = "Advertisement";
    // Rounded up, so 4.2 seconds left reads "5 s" and "1 s" stays until the time has run out.
    if (secondsLeft > 0) return text + "\n" + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
    return rewarded ? text + "\nreward earned" : text;
}

namespace {

// Counts down on real time and answers the network when closed. Like a
// real one it names no placement, and only a rewarded video speaks of a
// reward. A touch held when it appeared stays the game's until released.
class AdOverlay : public engine::Component {
public:
    SimAdNetwork* ads = nullptr;
    std::string adName;
    bool rewarded = false;
    float left = 0;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> closeLabel;
    engine::Ref<engine::CanvasGroup> touches;

    void Update() override {
        auto& rt = engine::Runtime::Current();
        // Blocking starts in the first frame without a held button and is not switched off again.
        if (auto* g = touches.get(); g && !g->blocksRaycasts && !rt.input().GetMouseButton()) g->blocksRaycasts = true;
        // Unscaled time keeps the countdown running while the game's time scale is zero. The clamp
        // makes the end exactly 0, which the captions and Close compare against.
        left = std::max(0.f, left - rt.time().unscaledDeltaTime);
        if (auto* t = label.get()) t->SetText(Caption(rewarded, left));
        if (auto* c = closeLabel.get()) c->SetText(left > 0 ? "Skip" : "Close");
    }

    void Close() {
        // Even 0.1 seconds left counts as a skip. The answer is only queued here, so the game
        // hears of it at a later Drain.
        ads->Answer(adName, left > 0 ? SimAdAnswer::Skip : SimAdAnswer::Complete);
        engine::Runtime::Current().Destroy(node());
    }
};

engine::Node* Child(engine::Node* parent, const char* name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                    engine::Vec2 size) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->SetAnchors(anchorMin, anchorMax);
    n->SetSizeDelta(size);
    return n;
}

engine::Text* Label(engine::Node* n, int fontSize) {
    auto* text = n->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = engine::Color::White();
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Labels let touches through, so a press on the close button's caption reaches the button
    // under it.
    text->raycastTarget = false;
    return text;
}

void Show(SimAdNetwork& ads, const std::string& adName, bool rewarded, float seconds) {
    engine::Node* root = engine::Node::Create("SimAdOverlay");
    root->SetAnchors({0, 0}, {0, 0});
    root->SetPivot({0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;  // above every game layer
    root->AddComponent<engine::CanvasScaler>();
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->ads = &ads;
    overlay->adName = adName;
    overlay->rewarded = rewarded;
    overlay->left = seconds;
    auto* touches = root->AddComponent<engine::CanvasGroup>();
    // A button already held belongs to the game, so the overlay starts without blocking and Update
    // turns it on later.
    touches->blocksRaycasts = !engine::Runtime::Current().input().GetMouseButton();
    overlay->touches = touches;

    engine::Node* bg = Child(root, "bg", {0, 0}, {1, 1}, {0, 0});
    bg->AddComponent<engine::Image>()->color = {0.08f, 0.06f, 0.12f, 0.96f};  // takes every touch
    overlay->label = Label(Child(root, "label", {0, 0.4f}, {1, 0.6f}, {0, 0}), 64);

    engine::Node* close = Child(root, "close", {1, 1}, {1, 1}, {260, 120});
    close->SetAnchoredPosition({-170, -110});
    close->AddComponent<engine::Image>()->color = {1, 1, 1, 0.25f};
    // The listener holds a Ref and tests it, so a click that comes after the overlay is gone does
    // nothing.
    engine::Ref<AdOverlay> ref(overlay);
    close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (auto* o = ref.get()) o->Close();
    });
    overlay->closeLabel = Label(Child(close, "text", {0, 0}, {1, 1}, {0, 0}), 48);
    // Once shown, no scripted answer is queued, so the overlay must survive a scene change or the
    // game would get no result.
    engine::Runtime::Current().DontDestroyOnLoad(root);
}

}  // namespace

void InstallAdOverlay(SimHost& host, float seconds, std::function<bool(const std::string&)> isRewarded) {
    SimAdNetwork& ads = host.ads();
    ads.showInteractive = [&ads, seconds, isRewarded](const std::string& adName) {
        // Returning false makes Open fall back to the scripted answer, which the banner and runs
        // without an engine rely on.
        if (adName == "banner" || !engine::Runtime::Exists()) return false;
        // The first test guards the call: an empty std::function would throw.
        Show(ads, adName, isRewarded && isRewarded(adName), seconds);
        return true;
    };
}

}  // namespace host
