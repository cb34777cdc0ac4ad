#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace TZ {

// A fixed-order table of named start steps, one per slot of `Slot`. Each
// subsystem registers its own step from its own code, so whoever runs the
// table names none of them and lower layers need not see it.
template <class Slot, std::size_t Count>
class SlotSteps {
public:
    static constexpr int kSlotCount = static_cast<int>(Count);
    struct Step {
        std::string name;  // empty: nothing registered in this slot
        std::function<void()> run;
    };
    using Table = std::array<Step, Count>;

    // A later registration of the same slot replaces the earlier one.
    static bool Register(Slot slot, std::string name, std::function<void()> run) {
        Steps().at(static_cast<std::size_t>(slot)) = {std::move(name), std::move(run)};
        return true;
    }
    static const Step& Get(Slot slot) { return Steps().at(static_cast<std::size_t>(slot)); }
    // Puts in a whole table and returns the old one (tests run fakes).
    static Table Swap(Table table) {
        std::swap(table, Steps());
        return table;
    }

private:
    static Table& Steps() {
        static Table table;
        return table;
    }
};

}  // namespace TZ
