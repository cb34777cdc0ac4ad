#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"

namespace engine {

class Node;
class Component;
class Audio;
class BundleCache;

// The phases of one frame, in order. Layers above the engine (tweens, timers,
// skeletons, layout, rendering, the host) hook into theirs.
enum class Stage {
    Input,         // pointer events to the event system
    HostMessages,  // host answers to their receivers
    Update,
    Routines,
    Tweens,
    Timers,
    LateUpdate,
    Skeleton,
    Layout,
    Render,
    EndOfFrame,    // captures, then routines waiting for the end of the frame
    Destroy,       // deferred destroys
};

struct RuntimeOptions {
    std::filesystem::path dataDir;                      // saves and settings
    std::vector<std::filesystem::path> resourceRoots;   // Resources/ folders
    std::filesystem::path streamingDir;                 // asset bundles
    std::shared_ptr<Clock> clock;                       // default: system clock
    uint64_t seed = 12345;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

// The one engine instance: owns the scene roots, time, input, resources,
// settings and routines, and runs frames. Exactly one exists at a time;
// Runtime::Current() reaches it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();
    // Counts the runtimes of this process from 1, so state kept past one
    // run (a test's restart) can tell a new run from its own.
    uint64_t serial() const { return serial_; }

    // One frame of `dt` unscaled seconds.
    void Step(float dt);

    using StageHook = std::function<void()>;
    // Hooks run in the order added, inside an exception boundary each.
    // Returns an id for RemoveStageHook.
    int AddStageHook(Stage stage, StageHook hook);
    void RemoveStageHook(int id);

    Time& time() { return time_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Resources& resources() { return resources_; }
    SettingsStore& settings() { return *settings_; }
    BundleCache& bundles() { return *bundles_; }
    Audio& audio() { return *audio_; }

    // Reads a block of the finished frame (RGBA8, top row first; screen
    // pixels, origin bottom-left). The app installs one for its renderer, so
    // captures at the end of the frame need not know it.
    using FrameReader = std::function<bool(int x, int y, int w, int h, std::vector<uint32_t>& rgba)>;
    void SetFrameReader(FrameReader reader) { frameReader_ = std::move(reader); }
    // False without a reader, or when the block is outside the frame.
    bool ReadFrame(int x, int y, int w, int h, std::vector<uint32_t>& rgba) const {
        return frameReader_ && frameReader_(x, y, w, h, rgba);
    }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Scene roots, in creation order (draw order of the top level).
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // Nullable: finds "Root/child/..." from the top level.
    Node* Find(std::string_view path) const;
    // Destroys every root not marked to survive, then instantiates the
    // scene template as the new root. False when the template is missing.
    // Called during a frame, the swap waits for the frame's end, as a
    // destroy does, so the caller's objects outlive the call.
    bool LoadScene(const std::string& scenePath);
    const std::string& sceneName() const { return sceneName_; }
    void DontDestroyOnLoad(Node* node);

    // Deferred destroy: the object dies at the end of the frame.
    void Destroy(Node* node);
    void Destroy(Component* component);
    // Runs the pending destroys now (end of frame, and at shutdown).
    void FlushDestroys();

    // Focus changes reach every active component's OnApplicationFocus.
    void SetFocus(bool hasFocus);

    // Routines (used through Component).
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t routineCount() const { return routines_.size(); }

    // Lifecycle bookkeeping (used by Node/Component).
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> ReleaseRoot(Node* node);
    // While a template is being built, new components wait for the whole
    // tree before their Awake.
    bool awakeSuspended() const { return awakeSuspended_ > 0; }
    void SuspendAwake(bool suspend) { awakeSuspended_ += suspend ? 1 : -1; }
    bool inEndOfFrame() const { return inEndOfFrame_; }

private:
    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct HookEntry {
        int id;
        Stage stage;
        StageHook hook;
    };
    void RunStage(Stage stage);
    void RunUpdates(bool late);
    void RunRoutines(bool endOfFrame);
    bool StepRoutine(RoutineEntry& entry, bool endOfFrame);
    void DestroyNow(Node* node);
    void SwapScene(const std::string& scenePath, const nlohmann::json& tpl);
    void SweepRoutines();
    bool IsStopped(RoutineId id) const;
    void ReleaseRoutine(RoutineEntry& entry);

    RuntimeOptions options_;
    Time time_;
    std::shared_ptr<Clock> clock_;
    Random random_;
    Input input_;
    Screen screen_;
    Resources resources_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<BundleCache> bundles_;
    std::unique_ptr<Audio> audio_;
    std::filesystem::path dataDir_;
    std::string sceneName_;
    FrameReader frameReader_;

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> components_;  // creation order; null slots compacted each frame
    std::vector<Ref<Node>> pendingNodeDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    bool inEndOfFrame_ = false;
    bool inStep_ = false;
    std::string pendingScene_;  // loaded at the end of this frame
    int awakeSuspended_ = 0;
    RoutineId runningRoutine_ = 0;
    int routinePass_ = 0;
    bool shuttingDown_ = false;
    uint64_t serial_ = 0;

    friend class Routine;
};

}  // namespace engine
