#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace host {

using StringMap = std::map<std::string, std::string>;
// A typed argument or result of a host call. monostate is "no value" (a void
// method, or a call the host could not answer).
using Value = std::variant<std::monostate, std::string, int, int64_t, bool, double, StringMap>;

// Calls out to the Android host by class and static method name.
class Bridge {
public:
    virtual ~Bridge() = default;
    virtual Value CallStatic(const std::string& className, const std::string& method,
                             const std::vector<Value>& args) = 0;
    // Whether the host has a class of that name (a class that cannot be
    // loaded on the device).
    virtual bool HasClass(const std::string& /*className*/) const { return true; }

    // Typed helpers: the result when it has the asked type, else the fallback.
    bool CallBool(const std::string& cls, const std::string& method, const std::vector<Value>& args = {}, bool fallback = false);
    int CallInt(const std::string& cls, const std::string& method, const std::vector<Value>& args = {}, int fallback = 0);
    std::string CallString(const std::string& cls, const std::string& method, const std::vector<Value>& args = {},
                           const std::string& fallback = "");
    void CallVoid(const std::string& cls, const std::string& method, const std::vector<Value>& args = {});

    // The bridge of the run (SimHost on desktop and in tests).
    static Bridge& Get();
    static void Set(Bridge* bridge);
    // Counts Set calls, so a holder of class handles knows the host changed.
    static uint64_t Generation();
};

std::string ValueToText(const Value& v);

}  // namespace host
