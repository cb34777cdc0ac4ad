#pragma once
#include <atomic>
#include <memory>
#include <mutex>

// Lazy instance with a double-checked lock: the utility library may be used
// from worker threads.
template <class T>
class SingletonBase {
public:
    static T& GetInstance() {
        T* p = ptr_.load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard<std::mutex> lock(syslock);
            p = ptr_.load(std::memory_order_relaxed);
            if (!p) {
                owner_.reset(new T());
                p = owner_.get();
                ptr_.store(p, std::memory_order_release);
            }
        }
        return *p;
    }

protected:
    SingletonBase() = default;
    static inline std::mutex syslock;

private:
    static inline std::unique_ptr<T> owner_;
    static inline std::atomic<T*> ptr_{nullptr};
};
