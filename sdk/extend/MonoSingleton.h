#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/host/Messages.h"

namespace Kp::Extend {

// The one operation every SDK manager implements.
template <class TManager>
class SingletonInterface {
public:
    virtual ~SingletonInterface() = default;
    virtual void init() = 0;
};

// Engine-object singleton of an SDK manager: one persistent object named
// after the manager ("CoreManager", "ADManager", ...), which is also the
// receiver name the host sends its answers to. The manager holds its
// platform implementation in mInterface.
template <class TManager, class TBase>
class MonoSingleton : public engine::Component {
public:
    std::string mTag;
    std::unique_ptr<TBase> mInterface;

    // Nullable: null once the manager's object was destroyed in this run.
    static TManager* Instance() {
        State& s = state();
        const uint64_t run = engine::Runtime::Current().serial();
        if (s.run != run) {  // a new runtime starts fresh
            s = State{};
            s.run = run;
        }
        if (s.applicationIsQuitting) return nullptr;
        if (auto* m = s.instance.get()) return m;
        auto found = FindAll();
        if (found.size() > 1) engine::LogError("More than 1!");
        if (!found.empty()) {
            // A manager placed in a scene gets its tag and platform just
            // as one made here.
            s.instance = found.front();
            Attach(*found.front());
            return found.front();
        }
        const std::string name = TManager::kObjectName;
        engine::LogDebug("Instance Name: " + name);
        engine::Node* node = nullptr;
        for (auto& root : engine::Runtime::Current().roots())
            if (root->name() == name) node = root.get();
        if (!node) node = engine::Node::Create(name);
        auto* manager = node->AddComponent<TManager>();
        s.instance = manager;
        Attach(*manager);
        engine::Runtime::Current().DontDestroyOnLoad(node);
        return manager;
    }

    // Placed in a scene or made by Instance(), the manager hears the host
    // from the moment it wakes.
    void Awake() override { RegisterReceiver(); }

    void OnDestroy() override {
        State& s = state();
        if (!s.instance.SameTarget(static_cast<TManager*>(this))) return;
        engine::LogDebug(std::string(TManager::kObjectName) + " destroyed; no new instance for the rest of the run");
        host::Messages::Get().Unregister(TManager::kObjectName);
        s.applicationIsQuitting = true;
        s.instance = nullptr;
    }

    // A host answer addressed to this object; unknown methods are logged.
    virtual void OnHostMessage(const std::string& method, const std::string& /*payload*/) {
        engine::LogWarning(std::string(TManager::kObjectName) + " has no host method " + method);
    }

private:
    struct State {
        uint64_t run = 0;
        engine::Ref<TManager> instance;
        bool applicationIsQuitting = false;
    };
    static State& state() {
        static State s;
        return s;
    }
    static void RegisterReceiver() {
        host::Messages::Get().Register(TManager::kObjectName, [](const std::string& method, const std::string& payload) {
            if (TManager* m = Instance()) m->OnHostMessage(method, payload);
        });
    }
    static void Attach(TManager& manager) {
        const std::string name = TManager::kObjectName;
        if (manager.mTag.empty()) manager.mTag = name.substr(0, name.rfind("Manager"));
        RegisterReceiver();
        if (!manager.mInterface) manager.init();
    }
    static std::vector<TManager*> FindAll() {
        std::vector<TManager*> out;
        for (auto& root : engine::Runtime::Current().roots())
            for (auto* m : root->template GetComponentsInChildren<TManager>(true)) out.push_back(m);
        return out;
    }
};

}  // namespace Kp::Extend
