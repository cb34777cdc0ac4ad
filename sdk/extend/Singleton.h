#pragma once
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "sdk/extend/SingletonCreator.h"

namespace Kp::Extend {

// Plain lazy singleton of the SDK layer. Creation is locked; OnSingletonInit
// runs once right after it. T is made by SingletonCreator: its constructor
// without parameters may be private when T befriends the creator.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!mInstance) {
            mInstance = SingletonCreator::CreateSingleton<T>();
            engine::LogDebug("new Instance()");
            mInstance->OnSingletonInit();
        }
        return *mInstance;
    }
    static bool HasInstance() {
        std::lock_guard lock(mLock);
        return mInstance != nullptr;
    }
    // Drops the instance; the next Instance() makes a fresh one.
    static void Dispose() {
        std::lock_guard lock(mLock);
        mInstance.reset();
    }

    // Not implemented: the instance starts itself in OnSingletonInit.
    void init() { throw std::logic_error("Singleton.init is not implemented"); }

protected:
    Singleton() = default;
    virtual void OnSingletonInit() {}

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace Kp::Extend
