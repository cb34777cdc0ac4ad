#pragma once
#include <string>
#include <vector>

#include "platform/host/Bridge.h"
#include "sdk/extend/Singleton.h"

namespace Kp {

// The one door of the SDK layer into the Android host: the publisher's
// bridge class (or its other build's name), else the current activity.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
public:
    using Args = std::vector<host::Value>;

    // Static call on the bridge class; on the activity when no bridge class loaded.
    void CallFun(const std::string& funName, const Args& args = {});
    template <class T>
    T CallFun(const std::string& funName, const Args& args = {}) {
        return As<T>(Call(funName, args));
    }
    // Instance calls on the current activity; nothing (or the empty value)
    // while there is none.
    void CallActivityFun(const std::string& funName, const Args& args = {});
    template <class T>
    T CallActivityFun(const std::string& funName, const Args& args = {}) {
        Refresh();
        if (curActivity.empty()) return T{};
        return As<T>(host::Bridge::Get().CallStatic(curActivity, funName, args));
    }

    // Empty when absent.
    std::string curActivity;
    std::string androidBridgeClass;

    // A host result as T: the empty value when the host answered another kind.
    template <class T>
    static T As(const host::Value& v) {
        if (auto* t = std::get_if<T>(&v)) return *t;
        return T{};
    }

protected:
    void OnSingletonInit() override;

private:
    friend class Extend::Singleton<AndroidBridge>;
    friend class Extend::SingletonCreator;
    AndroidBridge() = default;
    host::Value Call(const std::string& funName, const Args& args);
    // Finds the classes again when the host itself was replaced (a new run).
    void Refresh();
    uint64_t hostGeneration_ = 0;
};

}  // namespace Kp
