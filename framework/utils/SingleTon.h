#pragma once
#include <memory>

namespace TZ {

// Lazy process-wide instance, created on first use, no lock (main thread).
// Setting it to empty makes the next use create a fresh one.
template <class T>
class SingleTon {
public:
    static T& Instance() {
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }
    static void SetInstance(std::unique_ptr<T> instance) { instance_ = std::move(instance); }
    static bool HasInstance() { return instance_ != nullptr; }

protected:
    SingleTon() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace TZ

// The game's managers and data holders use this one.
template <class T>
class SingleTon : public TZ::SingleTon<T> {
public:
    static T& GetInstance() { return TZ::SingleTon<T>::Instance(); }
};
