/*
 * Holds the start steps in a function-local table, built on first use, so registrations during
 * static initialisation work in whatever order the source files are initialised.
 */
#include "framework/events/FrameworkInitSteps.h"

namespace TZ {
namespace {

FrameworkInitSteps::Table& Steps() {
    static FrameworkInitSteps::Table table;
    return table;
}

}  // namespace

bool FrameworkInitSteps::Register(FrameworkInitSlot slot, std::string name, std::function<void()> run) {
    Steps().at(static_cast<size_t>(slot)) = {std::move(name), std::move(run)};
    return true;
}

const FrameworkInitSteps::Step& FrameworkInitSteps::Get(FrameworkInitSlot slot) {
    return Steps().at(static_cast<size_t>(slot));
}

// Returns the previous table, which a second Swap can put back.
FrameworkInitSteps::Table FrameworkInitSteps::Swap(Table table) {
    std::swap(table, Steps());
    return table;
}

}  // namespace TZ
