/*
 * Keeps the listeners of each event in one ordered map keyed by enumeration type and value, so
 * equal numbers from different enumerations stay apart. The first listener of a chain fixes its
 * argument shape, and later adds, removals and broadcasts are checked against it. A broadcast
 * walks the copy made by Snapshot, so listeners may change the table meanwhile. A removal that
 * empties a chain erases its entry, which lets the event take a new shape later.
 */
#include "framework/events/EventCenter.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/engine/Log.h"

namespace TZ {
namespace {

struct Chain {
    std::type_index shape = typeid(void);
    std::string shapeName;
    std::vector<std::shared_ptr<AnyCallBack>> listeners;
};

using TableKey = std::pair<std::type_index, int>;

std::map<TableKey, Chain>& Table() {
    // Never destroyed: singletons remove their listeners from their
    // destructors at process exit, after ordinary statics are gone.
    static auto* table = new std::map<TableKey, Chain>();
    return *table;
}

}  // namespace

void EventCenter::Add(const Key& key, std::type_index shape, const std::string& shapeName, std::shared_ptr<AnyCallBack> cb) {
    // Creates the chain on first use; being empty, it passes the shape check below.
    Chain& chain = Table()[{key.enumType, key.value}];
    if (!chain.listeners.empty() && chain.shape != shape)
        throw EventCenterError("尝试为事件" + key.name + "添加不同类型的委托，当前事件所对应委托是" + chain.shapeName +
                               "，要添加的委托类型为" + shapeName);
    if (chain.listeners.empty()) {
        chain.shape = shape;
        chain.shapeName = shapeName;
    }
    // Duplicates are kept: a listener added twice is called twice and needs two removals.
    chain.listeners.push_back(std::move(cb));
}

void EventCenter::Remove(const Key& key, std::type_index shape, const std::string& shapeName, const ListenerId& id) {
    auto& table = Table();
    auto it = table.find({key.enumType, key.value});
    if (it == table.end()) {
        engine::LogWarning("移除监听错误：没有事件码" + key.name);
        return;
    }
    Chain& chain = it->second;
    if (chain.listeners.empty()) engine::LogWarning("移除监听错误：事件" + key.name + "没有对应的委托");
    else if (chain.shape != shape)
        throw EventCenterError("移除监听错误：尝试为事件" + key.name + "移除不同类型的委托，当前委托类型为" +
                               chain.shapeName + "，要移除的委托类型为" + shapeName);
    // Searches from the back, so the latest duplicate goes first: removing A from A, B, A leaves
    // A, B.
    auto last = std::find_if(chain.listeners.rbegin(), chain.listeners.rend(), [&](const auto& l) { return l->id == id; });
    // base() of a reverse iterator lies one past its element, hence the step before converting.
    if (last != chain.listeners.rend()) chain.listeners.erase(std::next(last).base());
    if (chain.listeners.empty()) table.erase(it);
}

std::vector<std::shared_ptr<AnyCallBack>> EventCenter::Snapshot(const Key& key, std::type_index shape) {
    auto& table = Table();
    auto it = table.find({key.enumType, key.value});
    if (it == table.end()) return {};
    if (it->second.listeners.empty() || it->second.shape != shape)
        throw EventCenterError("广播事件错误：事件" + key.name + "对应的委托有不同类型");
    // The copied pointers keep a listener object alive even if it is removed during the broadcast.
    return it->second.listeners;
}

void EventCenter::Drop(const Key& key, const AnyCallBack* cb) {
    auto& table = Table();
    auto it = table.find({key.enumType, key.value});
    if (it == table.end()) return;
    auto& list = it->second.listeners;
    // Compares addresses, not ids, so another entry with an equal id stays.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& l) { return l.get() == cb; }), list.end());
    if (list.empty()) table.erase(it);
}

size_t EventCenter::Count(const Key& key) {
    auto& table = Table();
    auto it = table.find({key.enumType, key.value});
    return it == table.end() ? 0 : it->second.listeners.size();
}

void EventCenter::Clear() { Table().clear(); }

}  // namespace TZ
