#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// One owned pet, saved in "Orvik_PetList".
struct PetInfo {
    int PetId = 0;
    // Local date and time of receipt in 100 ns ticks since the year 1.
    int64_t ReveiveTicks = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PetInfo, PetId, ReveiveTicks)
