/*
 * Both lists live in function-local statics, the registered entry classes and the started games
 * that own their instances. Creation reads the first list and hands ownership to the second,
 * giving callers a plain pointer.
 */
#include "framework/launch/IGame.h"

namespace TZ {
namespace {

// Built on first use, so the static bools of QUEN_REGISTER_GAME can register during static
// initialization, whatever the order of the source files.
std::vector<GameRegistry::Entry>& Registered() {
    static std::vector<GameRegistry::Entry> entries;
    return entries;
}

std::vector<std::unique_ptr<IGame>>& Started() {
    static std::vector<std::unique_ptr<IGame>> games;
    return games;
}

}  // namespace

bool GameRegistry::Register(std::string name, std::function<std::unique_ptr<IGame>()> create) {
    Registered().push_back({std::move(name), std::move(create)});
    return true;
}

const std::vector<GameRegistry::Entry>& GameRegistry::Entries() { return Registered(); }

std::vector<GameRegistry::Entry> GameRegistry::Swap(std::vector<GameRegistry::Entry> entries) {
    std::swap(entries, Registered());
    return entries;
}

IGame* GameRegistry::CreateLast() {
    if (Registered().empty() || !Registered().back().create) return nullptr;
    auto game = Registered().back().create();
    if (!game) return nullptr;
    // The list owns the object through a pointer, so an address returned earlier stays valid when
    // the vector grows.
    Started().push_back(std::move(game));
    return Started().back().get();
}

}  // namespace TZ
