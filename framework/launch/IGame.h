#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TZ {

// The game's entry class: exactly one class of the game implements it and
// registers itself with QUEN_REGISTER_GAME.
class IGame {
public:
    virtual ~IGame() = default;
    virtual void InitGame() = 0;
};

// The registered entry classes, in registration order; the launcher starts
// the last one. The started instance lives for the rest of the run.
class GameRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<IGame>()> create;
    };
    static bool Register(std::string name, std::function<std::unique_ptr<IGame>()> create);
    static const std::vector<Entry>& Entries();
    // Puts in another list and returns the old one (tests start fake games).
    static std::vector<Entry> Swap(std::vector<Entry> entries);
    // Creates the last registered class and keeps it; null when none is registered.
    static IGame* CreateLast();
};

}  // namespace TZ

#define QUEN_REGISTER_GAME_CONCAT_INNER(a, b) a##b
#define QUEN_REGISTER_GAME_CONCAT(a, b) QUEN_REGISTER_GAME_CONCAT_INNER(a, b)
#define QUEN_REGISTER_GAME(Type)                                                   \
    static const bool QUEN_REGISTER_GAME_CONCAT(quenRegisteredGame_, __COUNTER__) = \
        ::TZ::GameRegistry::Register(#Type, [] { return std::unique_ptr<::TZ::IGame>(new Type()); })
