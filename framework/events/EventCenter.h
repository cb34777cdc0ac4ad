#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/events/CallBack.h"
#include "framework/events/EventKeys.h"

namespace TZ {

// A refused add, remove or broadcast; the table is left as it was.
class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The process-wide publish/subscribe table. An event is a value of one of
// the event enumerations (the enumeration type is part of the key); all
// listeners of one event share one argument shape, checked at run time.
// Main thread only.
class EventCenter {
public:
    template <class E, class... A>
    static void AddListener(E event, CallBack<A...> cb) {
        Add(KeyOf(event), typeid(Shape<A...>), ShapeNameOf<A...>(), std::make_shared<CallBack<A...>>(std::move(cb)));
    }
    template <class E, class T, class M>
    static void AddListener(E event, T* target, M method) {
        AddListener(event, Listener(target, method));
    }
    template <class E, class... P>
    static void AddListener(E event, void (*fn)(P...)) {
        AddListener(event, Listener(fn));
    }

    template <class E, class... A>
    static void RemoveListener(E event, const CallBack<A...>& cb) {
        Remove(KeyOf(event), typeid(Shape<A...>), ShapeNameOf<A...>(), cb.id);
    }
    template <class E, class T, class M>
    static void RemoveListener(E event, T* target, M method) {
        RemoveListener(event, Listener(target, method));
    }
    template <class E, class... P>
    static void RemoveListener(E event, void (*fn)(P...)) {
        RemoveListener(event, Listener(fn));
    }

    // Calls the listeners present when the broadcast starts, in the order
    // added; changes made by a listener apply to later broadcasts. Text
    // literals travel as std::string.
    template <class E, class... A>
    static void Broadcast(E event, A&&... args) {
        using Values = std::tuple<Arg<A>...>;
        const Key key = KeyOf(event);
        auto chain = Snapshot(key, typeid(Shape<Arg<A>...>));
        if (chain.empty()) return;
        Values values(std::forward<A>(args)...);
        for (auto& any : chain) {
            if (!any->alive()) {
                Drop(key, any.get());
                continue;
            }
            auto& cb = static_cast<CallBack<Arg<A>...>&>(*any);
            std::apply([&](const auto&... v) { cb.invoke(v...); }, values);
        }
    }

    // Listeners of `event` now in the table (dead ones included).
    template <class E>
    static size_t ListenerCount(E event) {
        return Count(KeyOf(event));
    }
    // Empties the table, for a fresh run in the same process.
    static void Clear();

private:
    template <class... A>
    struct Shape {};
    template <class A>
    using Arg = std::conditional_t<std::is_convertible_v<A, const char*> && !std::is_same_v<std::decay_t<A>, std::nullptr_t>,
                                   std::string, std::decay_t<A>>;

    struct Key {
        std::type_index enumType;
        int value;
        std::string name;
    };
    template <class E>
    static Key KeyOf(E event) {
        static_assert(std::is_enum_v<E>, "events are enumeration values");
        return {typeid(E), static_cast<int>(event), ToString(event)};
    }

    static void Add(const Key& key, std::type_index shape, const std::string& shapeName, std::shared_ptr<AnyCallBack> cb);
    static void Remove(const Key& key, std::type_index shape, const std::string& shapeName, const ListenerId& id);
    // Empty when nobody listens; throws when the shape differs.
    static std::vector<std::shared_ptr<AnyCallBack>> Snapshot(const Key& key, std::type_index shape);
    static void Drop(const Key& key, const AnyCallBack* cb);
    static size_t Count(const Key& key);
};

}  // namespace TZ
