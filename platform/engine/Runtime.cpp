/*
 * Runs the engine frame by frame and carries out the deferred end of nodes and components. Step
 * advances time, then calls hooks, component callbacks and routines in a fixed order, and closes
 * with pending destroys and a scene swap asked for on the way. Destroy only marks and queues;
 * FlushDestroys does the work, so an object can ask for its own end inside a callback. Loops that
 * call out to components or hooks go by index, and removal leaves an empty slot that Step drops at
 * its end.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/engine/Guard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "platform/engine/bundles/BundleCache.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;
uint64_t g_runs = 0;

// One throwing callback must not end the frame. The handlers read c after fn has run, so c must
// outlive the call.
template <class Fn>
void GuardComponent(Component* c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(std::string("exception in ") + c->typeName() + "." + what + " on " +
                 (c->node() ? c->node()->Path() : std::string("?")) + ": " + e.what());
    } catch (...) {
        LogError(std::string("unknown exception in ") + c->typeName() + "." + what);
    }
}

}  // namespace

Time& Time::Get() { return Runtime::Current().time(); }
Random& Random::Get() { return Runtime::Current().random(); }
Resources& Resources::Get() { return Runtime::Current().resources(); }
SettingsStore& SettingsStore::Get() { return Runtime::Current().settings(); }
Audio& Audio::Get() { return Runtime::Current().audio(); }

// g_current is set before settings, bundles and audio are built, so their constructors can already
// use Current(). random_ reads options_, which must stay declared before it.
Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), random_(options_.seed) {
    assert(!g_current && "only one runtime at a time");
    g_current = this;
    serial_ = ++g_runs;
    clock_ = options_.clock ? options_.clock : std::make_shared<SystemClock>();
    dataDir_ = options_.dataDir;
    for (auto& root : options_.resourceRoots) resources_.AddRoot(root);
    settings_ = dataDir_.empty() ? std::make_unique<SettingsStore>()
                                 : std::make_unique<SettingsStore>(dataDir_ / "settings.json");
    bundles_ = std::make_unique<BundleCache>(options_.streamingDir);
    // The backend's time comes from unscaledTime, so it follows the frames stepped and keeps
    // moving at time scale 0.
    audio_ = std::make_unique<Audio>(std::make_unique<SilentAudioBackend>([this] { return time_.unscaledTime; }));
    screen_.width = options_.screenWidth;
    screen_.height = options_.screenHeight;
}

Runtime::~Runtime() {
    shuttingDown_ = true;
    FlushDestroys();
    // Tear down roots from the top, running OnDisable/OnDestroy as a quit would.
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    for (auto& r : routines_) ReleaseRoutine(r);
    routines_.clear();
    hooks_.clear();
    // Cleared last, because the OnDisable and OnDestroy callbacks above may still call Current().
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    assert(g_current && "no runtime");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

int Runtime::AddStageHook(Stage stage, StageHook hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, stage, std::move(hook)});
    return id;
}

void Runtime::RemoveStageHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.hook = nullptr;
}

void Runtime::RunStage(Stage stage) {
    // The size is read anew on each pass, so a hook added for the running stage still runs in this
    // frame. A removed hook is only emptied, which keeps the indexes valid.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].stage != stage || !hooks_[i].hook) continue;
        StageHook hook = hooks_[i].hook;  // a hook may add hooks
        Guarded("frame stage hook", hook);
    }
}

// A negative dt counts as 0. With dt 0.1 and a time scale of 0.5, time grows by 0.05 and
// unscaledTime by 0.1.
void Runtime::Step(float dt) {
    if (dt < 0) dt = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    if (auto* fake = dynamic_cast<FakeClock*>(clock_.get())) fake->AdvanceSeconds(dt);

    inStep_ = true;
    input_.BeginFrame();
    RunStage(Stage::Input);
    RunStage(Stage::HostMessages);
    RunUpdates(false);
    RunStage(Stage::Update);
    RunRoutines(false);
    RunStage(Stage::Routines);
    RunStage(Stage::Tweens);
    RunStage(Stage::Timers);
    RunUpdates(true);
    RunStage(Stage::LateUpdate);
    RunStage(Stage::Skeleton);
    RunStage(Stage::Layout);
    RunStage(Stage::Render);
    inEndOfFrame_ = true;
    RunStage(Stage::EndOfFrame);
    RunRoutines(true);
    inEndOfFrame_ = false;
    FlushDestroys();
    inStep_ = false;
    // The name is taken out before the swap, so one request causes one swap. The template is
    // loaded again here; if that fails, the old scene stays.
    if (!pendingScene_.empty()) {
        const std::string scene = std::exchange(pendingScene_, {});
        if (auto tpl = resources_.LoadTemplate(scene)) SwapScene(scene, *tpl);
    }
    RunStage(Stage::Destroy);
    // Compacting waits until here, when no loop of this frame still holds an index into either
    // vector.
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const HookEntry& h) { return !h.hook; }), hooks_.end());
}

// Start has its own pass, so the Starts due in this frame all come before its first Update. A
// component first enabled during the Update pass still has started_ false, so LateUpdate skips it
// too and its Start comes next frame.
void Runtime::RunUpdates(bool late) {
    const size_t count = components_.size();  // components added now wait a frame
    if (!late) {
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (!c || c->started_ || !c->isActiveAndEnabled() || c->node()->destroyQueued()) continue;
            // Set before the call, so a Start that throws is not tried again and Update still
            // follows.
            c->started_ = true;
            GuardComponent(c, "Start", [&] { c->Start(); });
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled() || c->node()->destroyQueued()) continue;
        if (late) GuardComponent(c, "LateUpdate", [&] { c->LateUpdate(); });
        else GuardComponent(c, "Update", [&] { c->Update(); });
    }
}

void Runtime::RegisterComponent(Component* c) { components_.push_back(c); }

// Nulls the slot, since erasing would shift the indexes RunUpdates and SetFocus may be using.
void Runtime::UnregisterComponent(Component* c) {
    for (auto& slot : components_)
        if (slot == c) slot = nullptr;
}

void Runtime::AdoptRoot(std::unique_ptr<Node> node) {
    node->parent_ = nullptr;
    roots_.push_back(std::move(node));
}

std::unique_ptr<Node> Runtime::ReleaseRoot(Node* node) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == node) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

// For "Root/a/b", first is "Root" and "a/b" goes to Node::Find. The first root of that name not
// queued for destroy decides the result.
Node* Runtime::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name() == first && !r->destroyQueued()) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

void Runtime::DontDestroyOnLoad(Node* node) {
    if (node) node->root()->dontDestroyOnLoad_ = true;
}

// The template is loaded even when the swap must wait, so the caller learns at once if it is
// missing. A later call in the same frame replaces an earlier one.
bool Runtime::LoadScene(const std::string& scenePath) {
    auto tpl = resources_.LoadTemplate(scenePath);
    if (!tpl) {
        LogError("scene not found: " + scenePath);
        return false;
    }
    if (inStep_) pendingScene_ = scenePath;
    else SwapScene(scenePath, *tpl);
    return true;
}

// Destroy only marks, so roots_ does not change under the loop. The name changes between flush and
// Instantiate: old OnDestroy callbacks still see the old one, new components the new one.
void Runtime::SwapScene(const std::string& scenePath, const nlohmann::json& tpl) {
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) Destroy(r.get());
    FlushDestroys();
    sceneName_ = scenePath;
    Instantiate(tpl, nullptr, scenePath);
}

// Marks the whole subtree, so RunUpdates skips it from now on, but queues the top node alone
// because DestroyNow walks the subtree itself.
void Runtime::Destroy(Node* node) {
    if (!node || node->destroyQueued_) return;
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroyQueued_ = true;
        for (auto& c : n->components_) c->destroyQueued_ = true;
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    pendingNodeDestroys_.emplace_back(node);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

// Parents come before children and the last child before the first: a root with children A and B
// gives root, B, A. No node is freed until the callbacks of all have run.
void Runtime::DestroyNow(Node* node) {
    // OnDisable and OnDestroy for the whole subtree, then free it.
    std::vector<Node*> order;
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.push_back(n);
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
    for (Node* n : order)
        for (auto& cp : n->components_) {
            Component* c = cp.get();
            c->destroyQueued_ = true;
            StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                GuardComponent(c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->awoken_) GuardComponent(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    auto owned = node->Detach();
    owned.reset();
}

void Runtime::FlushDestroys() {
    // Destroy callbacks may queue more destroys; run until none are left.
    while (!pendingNodeDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Moved out first because callbacks may queue more. Components go before nodes, so one
        // queued both by itself and through its node is already erased when DestroyNow walks that
        // node, and gets OnDestroy once.
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                GuardComponent(c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->awoken_) GuardComponent(c, "OnDestroy", [&] { c->OnDestroy(); });
            if (Node* n = c->node()) {
                auto& list = n->components_;
                list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
            }
        }
        auto nodes = std::move(pendingNodeDestroys_);
        pendingNodeDestroys_.clear();
        for (auto& ref : nodes)
            if (Node* n = ref.get()) DestroyNow(n);
    }
    SweepRoutines();
}

// The flag is stored first, so callbacks read the new state.
void Runtime::SetFocus(bool hasFocus) {
    screen_.hasFocus = hasFocus;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        GuardComponent(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
    }
}

}  // namespace engine
