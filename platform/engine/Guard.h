#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {

// The exception boundary around every callback: a fault is logged with where
// it happened and the frame goes on. Returns false when the callback threw.
template <class Fn>
bool Guarded(std::string_view where, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        LogError(std::string("exception in ") + std::string(where) + ": " + e.what());
    } catch (...) {
        LogError(std::string("unknown exception in ") + std::string(where));
    }
    return false;
}

}  // namespace engine
