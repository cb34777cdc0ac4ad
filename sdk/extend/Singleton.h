#pragma once
#include <memory>
#include <mutex>

#include "platform/engine/Log.h"

namespace Kp::Extend {

// Plain lazy singleton of the SDK layer. Creation is locked; OnSingletonInit
// runs once right after it. T needs a constructor without parameters (it
// may be private if T befriends this base).
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!mInstance) {
            mInstance.reset(new T());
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

protected:
    Singleton() = default;
    virtual void OnSingletonInit() {}

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace Kp::Extend
