/*
 * Keeps the global save file in memory and stores it on request or at the end of a frame that
 * wrote it; record files go through SaveStorage. init must come first, as it sets up the files and
 * the frame hook. A write only changes memory and sets globleWritten_, and the hook's
 * SyncIfWritten does the storing, so many writes in one frame cost one store. Without a data
 * folder storage_ stays null and only the global values work.
 */
#include "framework/save/LocalDataManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace TZ {

LocalDataManager::~LocalDataManager() {
    // Another instance may have registered itself since, and its registration must stay.
    if (IGlobalSave::Get() == this) IGlobalSave::Set(nullptr);
}

std::string LocalDataManager::fomatUrl(const std::string& url) {
    // The first dot of the whole path decides, folders included: "a.b/c" stays as it is, "a/b"
    // becomes "a/b.es3" and ".a" becomes ".a.es3".
    const size_t dot = url.find('.');
    return dot != std::string::npos && dot >= 1 ? url : url + ".es3";
}

void LocalDataManager::init(std::vector<std::string> paths) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Opening again (a scene switch) must not drop this frame's writes.
    if (isInit_) SyncIfWritten();
    globleWritten_ = false;
    // Must follow the flush above, since SyncGlobleData stores only while storage_ is set.
    storage_.reset();
    const std::string globleName = fomatUrl(globleDataPath);
    if (runtime.dataDir().empty()) {
        // Nowhere to store: a run without a data folder keeps its progress in memory.
        engine::LogWarning("no data folder: the save files stay in memory");
        globleData_ = std::make_unique<savefile::SaveFile>();
    } else {
        storage_ = std::make_unique<savefile::SaveStorage>(runtime.dataDir());
        // The marker goes into the stored file first, so the file always
        // exists and keeps whatever it already held.
        if (!storage_->SaveKey<int>(globleName, "globleDataId", 111))
            engine::LogError("global save file could not be stored: " + globleName);
        globleData_ = std::make_unique<savefile::SaveFile>(runtime.dataDir() / globleName);
        for (const auto& path : paths) CachedFile(path);
    }

    // Replacing the token expires the one watched by an earlier init's hook, so only the newest
    // hook acts. Destroying the instance expires it too, and the hook then ends without touching
    // the dead object.
    frameToken_ = std::make_shared<bool>(true);
    runtime.AddStageHook(engine::Stage::Destroy, [this, token = std::weak_ptr<bool>(frameToken_)] {
        if (!token.expired()) SyncIfWritten();
    });
    IGlobalSave::Set(this);
    isInit_ = true;
}

savefile::SaveFile* LocalDataManager::Globle(const std::string& key) {
    if (!globleData_) engine::LogError("global save file used before init: " + key);
    return globleData_.get();
}

savefile::SaveFile* LocalDataManager::CachedFile(const std::string& path) {
    if (storage_ && IsGloble(path)) return globleData_.get();
    if (!storage_) {
        engine::LogError("save files not open (before init, or no data folder): " + path);
        return nullptr;
    }
    return storage_->Cached(fomatUrl(path));
}

void LocalDataManager::Store(const std::string& name) {
    if (IsGloble(name)) {
        SyncGlobleData();
        return;
    }
    if (storage_ && !storage_->Store(name)) engine::LogError("save file not stored: " + name);
}

void LocalDataManager::SyncGlobleData() {
    if (!Globle("sync")) return;
    // Cleared whether or not the store succeeds. After a failure the values are still in memory,
    // and the next write or explicit sync tries again.
    globleWritten_ = false;
    if (storage_ && !globleData_->Sync()) engine::LogError("global save file not stored");
}

void LocalDataManager::SyncIfWritten() {
    if (globleWritten_) SyncGlobleData();
}

void LocalDataManager::DelGlobleKey(const std::string& key) {
    if (!Globle(key)) return;
    globleData_->DeleteKey(key);
    SyncGlobleData();
}

void LocalDataManager::syncDataToFile(const std::string& path) {
    if (storage_) Store(fomatUrl(path));
}

void LocalDataManager::DelData(const std::string& path) {
    if (storage_) storage_->DeleteFile(fomatUrl(path));
}

void LocalDataManager::DelKey(const std::string& key, const std::string& filePath) {
    if (!storage_) return;
    // The live global file is globleData_, not a copy in the storage cache, so its keys must be
    // deleted there.
    if (IsGloble(filePath)) {
        DelGlobleKey(key);
        return;
    }
    const std::string name = fomatUrl(filePath);
    // A cached copy would bring the key back at its next store.
    if (storage_->IsCached(name)) {
        storage_->Cached(name)->DeleteKey(key);
        Store(name);
    } else {
        storage_->DeleteKey(name, key);
    }
}

bool LocalDataManager::FileExists(const std::string& path) { return storage_ && storage_->Exists(fomatUrl(path)); }

std::optional<engine::DateTime> LocalDataManager::ReadDateTime(const std::string& key) {
    // Tests globleData_ directly instead of calling Globle, so a read before init gives none
    // without logging an error.
    if (!globleData_ || !globleData_->HasKey(key)) return std::nullopt;
    return globleData_->Read<engine::DateTime>(key);
}

void LocalDataManager::Quit() {
    if (!HasInstance()) return;
    LocalDataManager& self = Instance();
    // Stores even when nothing was written this frame. Before init there is no file, and the call
    // would only log an error.
    if (self.isInit_) self.SyncGlobleData();
    // self must not be used after this.
    SetInstance(nullptr);
}

}  // namespace TZ
