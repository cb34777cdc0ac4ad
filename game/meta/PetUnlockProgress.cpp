/*
 * Turns a running step total into the current pet stage by taking full stages off it. The string
 * overload parses and filters the lists, then hands them to the vector overload.
 */
#include "game/meta/PetUnlockProgress.h"

#include "game/dress/IdList.h"
#include "platform/engine/Log.h"

PetUnlockProgress PetUnlockProgress::Find(int stored, const std::string& times, const std::string& ids) {
    std::vector<int> sizes = IdList::ParseInts(times);
    std::vector<int> pets = IdList::ParseInts(ids);
    std::vector<int> keptSizes, keptPets;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] <= 0) {
            engine::LogError("DressEnd_UnlockPet_Times: stage " + std::to_string(i + 1) + " has size " +
                             std::to_string(sizes[i]) + "; left out");
            continue;
        }
        keptSizes.push_back(sizes[i]);
        // Pushed together with the size, so leaving out a stage keeps both lists aligned.
        keptPets.push_back(i < pets.size() ? pets[i] : 0);
    }
    return Find(stored, keptSizes, keptPets);
}

PetUnlockProgress PetUnlockProgress::Find(int stored, const std::vector<int>& sizes, const std::vector<int>& pets) {
    int a = stored;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int b = sizes[i];
        // With sizes 3 and 5, a total of 3 gives stage one at 3/3, 4 gives stage two at 1/5, and 9
        // runs past both to the all-zero result.
        if (b >= a) return {i < pets.size() ? pets[i] : 0, a, b};
        a -= b;
    }
    return {};
}
