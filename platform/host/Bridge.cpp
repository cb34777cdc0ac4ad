/*
 * Gives access to one process-wide bridge to the host and wraps its CallStatic in typed calls.
 * Each wrapper that returns a result unpacks the Value and hands back the caller's fallback when
 * it holds another type, so a mismatch raises no error. ValueToText writes a Value out as readable
 * text.
 */
#include "platform/host/Bridge.h"

#include <cassert>
#include <sstream>

namespace host {
namespace {
// Not owned: Set never deletes it, so the object must outlive its time as the current bridge.
Bridge* g_bridge = nullptr;
uint64_t g_generation = 0;
}

Bridge& Bridge::Get() {
    // Set must have run with a non-null bridge; builds with NDEBUG drop this check.
    assert(g_bridge && "no host bridge");
    return *g_bridge;
}

void Bridge::Set(Bridge* bridge) {
    g_bridge = bridge;
    // Counts every Set, even with the same pointer or null, so a stored number reveals a change.
    ++g_generation;
}

uint64_t Bridge::Generation() { return g_generation; }

bool Bridge::CallBool(const std::string& cls, const std::string& method, const std::vector<Value>& args, bool fallback) {
    Value v = CallStatic(cls, method, args);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return fallback;
}

int Bridge::CallInt(const std::string& cls, const std::string& method, const std::vector<Value>& args, int fallback) {
    Value v = CallStatic(cls, method, args);
    if (auto* i = std::get_if<int>(&v)) return *i;
    // A 64-bit result is accepted too, but only values within int range survive the cast.
    if (auto* l = std::get_if<int64_t>(&v)) return static_cast<int>(*l);
    return fallback;
}

std::string Bridge::CallString(const std::string& cls, const std::string& method, const std::vector<Value>& args,
                               const std::string& fallback) {
    Value v = CallStatic(cls, method, args);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return fallback;
}

void Bridge::CallVoid(const std::string& cls, const std::string& method, const std::vector<Value>& args) {
    CallStatic(cls, method, args);
}

// Marks types so that they can be told apart: the string 5 prints as "5", the int as 5 and the
// int64_t as 5L. Quotes inside strings are not escaped.
std::string ValueToText(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const {
            std::ostringstream ss;
            ss << d;
            return ss.str();
        }
        std::string operator()(const StringMap& m) const {
            std::string out = "{";
            // A size above 1 means an entry already follows the brace, giving {a=1,b=2}.
            for (auto& [k, val] : m) out += (out.size() > 1 ? "," : "") + k + "=" + val;
            return out + "}";
        }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace host
