#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/engine/Object.h"

namespace TZ {

// Who a listener is, so that removal finds it: the target and the method
// (or the free function).
struct ListenerId {
    const void* target = nullptr;
    std::type_index method = typeid(void);
    std::array<unsigned char, 16> bytes{};
    bool operator==(const ListenerId&) const = default;
};

// One listener of the event centre, of any shape.
struct AnyCallBack {
    virtual ~AnyCallBack() = default;
    ListenerId id;
    // Listeners on engine objects hold them weakly: once the object is
    // destroyed the listener is skipped and dropped, never called.
    engine::Ref<engine::Object> owner;
    bool weak = false;
    bool alive() const { return !weak || owner; }
};

template <class... A>
struct CallBack : AnyCallBack {
    std::function<void(const A&...)> invoke;
};

namespace detail {

template <class M>
std::array<unsigned char, 16> PointerBytes(M m) {
    static_assert(sizeof(M) <= 16, "method pointer too large");
    std::array<unsigned char, 16> out{};
    std::memcpy(out.data(), &m, sizeof(M));
    return out;
}

// Listeners take their arguments by value or by const reference.
template <class P>
constexpr bool kByValueOrConstRef = !std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>;

template <class T, class M, class... P>
CallBack<std::decay_t<P>...> MakeMember(T* target, M method) {
    static_assert((kByValueOrConstRef<P> && ...), "listener arguments must be values or const references");
    CallBack<std::decay_t<P>...> cb;
    cb.id = {target, typeid(M), PointerBytes(method)};
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        cb.owner = engine::Ref<engine::Object>(static_cast<engine::Object*>(target));
        cb.weak = true;
    }
    cb.invoke = [target, method](const std::decay_t<P>&... a) { (target->*method)(a...); };
    return cb;
}

}  // namespace detail

// A method of an object as a listener. Engine objects are held weakly;
// other targets (singletons) must outlive their listeners.
template <class T, class... P>
CallBack<std::decay_t<P>...> Listener(T* target, void (T::*method)(P...)) {
    return detail::MakeMember<T, decltype(method), P...>(target, method);
}
template <class T, class... P>
CallBack<std::decay_t<P>...> Listener(const T* target, void (T::*method)(P...) const) {
    return detail::MakeMember<const T, decltype(method), P...>(target, method);
}

// A free or static function as a listener.
template <class... P>
CallBack<std::decay_t<P>...> Listener(void (*fn)(P...)) {
    static_assert((detail::kByValueOrConstRef<P> && ...), "listener arguments must be values or const references");
    CallBack<std::decay_t<P>...> cb;
    cb.id = {nullptr, typeid(fn), detail::PointerBytes(fn)};
    cb.invoke = [fn](const std::decay_t<P>&... a) { fn(a...); };
    return cb;
}

// The readable name of a callback shape, "CallBack" or "CallBack<bool, int>".
std::string ShapeName(std::initializer_list<std::string> argNames);
std::string ArgTypeName(const std::type_info& type);

template <class T>
std::string ArgName() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else return ArgTypeName(typeid(T));
}

template <class... A>
std::string ShapeNameOf() {
    return ShapeName({ArgName<A>()...});
}

}  // namespace TZ
