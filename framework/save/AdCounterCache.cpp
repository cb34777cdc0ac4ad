/*
 * Serves two counters from memory, reading each from the settings store on first use and writing
 * each change straight through. Get and Set both call Follow first, so values kept for another
 * store or data folder are forgotten before use.
 */
#include "framework/save/AdCounterCache.h"

#include "framework/save/SettingsStore.h"
#include "platform/engine/Runtime.h"

namespace TZ {

AdCounterCache& AdCounterCache::Shared() {
    static AdCounterCache cache;
    return cache;
}

const char* AdCounterCache::Key(Counter counter) {
    return counter == Intsert ? "IntsertAdsNum" : "StimulateAdsNum";
}

void AdCounterCache::Follow() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The folder is compared too, because a new store could sit at the old one's address.
    if (store_ == &runtime.settings() && dataDir_ == runtime.dataDir()) return;
    store_ = &runtime.settings();
    dataDir_ = runtime.dataDir();
    for (int& v : values_) v = -1;
}

int AdCounterCache::Get(Counter counter) {
    Follow();
    if (values_[counter] == -1) values_[counter] = SettingsStore::Instance().GetInt(Key(counter), 0);
    return values_[counter];
}

void AdCounterCache::Set(Counter counter, int value) {
    Follow();
    SettingsStore::Instance().SetInt(Key(counter), value);
    values_[counter] = value;
}

}  // namespace TZ
