#pragma once
#include <string>
#include <vector>

// Dressings earn steps toward pets: stage i needs sizes[i] steps and gives
// pets[i]. The stored total is never reduced; the current stage is found by
// taking the earlier stages' sizes off it, and stays current while full.
struct PetUnlockProgress {
    int petId = 0;        // 0: every pet of the list is earned
    int curProgress = 0;  // steps within the current stage
    int maxProgress = 0;  // its size

    // From the global rows "DressEnd_UnlockPet_Times" and
    // "DressEnd_UnlockPet_ID" ('#'-lists of the same length). A stage of
    // size 0 or less could never fill; it is left out with a log line.
    static PetUnlockProgress Find(int stored, const std::string& times, const std::string& ids);
    static PetUnlockProgress Find(int stored, const std::vector<int>& sizes, const std::vector<int>& pets);
};
