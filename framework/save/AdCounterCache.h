#pragma once
#include <filesystem>
#include <string>

namespace engine {
class SettingsStore;
}

namespace TZ {

// The advert play counts, read from the settings store once and then kept.
// Both counter holders go through this one cache, so an increment made
// through either is seen by the other. The cache follows the runtime's store:
// a new store (a new run, a test) is read afresh.
class AdCounterCache {
public:
    enum Counter { Intsert = 0, Stimulate = 1, kCount };

    static AdCounterCache& Shared();

    int Get(Counter counter);
    // Writes the settings store at once.
    void Set(Counter counter, int value);

private:
    void Follow();
    static const char* Key(Counter counter);

    int values_[kCount] = {-1, -1};  // -1: not read yet
    const engine::SettingsStore* store_ = nullptr;
    std::filesystem::path dataDir_;
};

}  // namespace TZ
