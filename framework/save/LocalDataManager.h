#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/IGlobalSave.h"
#include "framework/utils/SingleTon.h"
#include "framework/utils/TypeName.h"
#include "platform/savefile/SaveStorage.h"

namespace TZ {

// The save files: one global file of all player progress, kept in memory,
// and one file per saved record (under the runtime's data folder).
//
// The global file reaches storage at a focus loss (the launcher), at quit
// (Quit), by SyncGlobleData / DelGlobleKey, and at the end of every frame in
// which it was written, so nothing granted is lost if the process dies.
// Record files are stored by saveDataToFile and syncDataToFile; record calls
// on the global file's own path reach the global file itself.
class LocalDataManager : public SingleTon<LocalDataManager>, public IGlobalSave {
public:
    const std::string globleDataPath = "GlobleData/GlobleData";

    ~LocalDataManager() override;

    // Opens the global file of the current runtime (storing the marker
    // "globleDataId" = 111 into it first, keeping its other keys) and caches
    // the listed record files. Installs itself as the framework's IGlobalSave.
    void init(std::vector<std::string> paths = {});
    bool isInit() const { return isInit_; }

    // Typed values of the global file in memory. Before init, reads give the
    // default and writes are dropped (logged).
    template <class T>
    T ReadGlobleData(const std::string& key, T defaultV) {
        savefile::SaveFile* file = Globle(key);
        return file ? file->Read<T>(key, std::move(defaultV)) : defaultV;
    }
    std::string ReadGlobleData(const std::string& key, const char* defaultV) {
        return ReadGlobleData<std::string>(key, defaultV);
    }
    template <class T>
    void SaveGlobleData(const std::string& key, const T& v) {
        if (savefile::SaveFile* file = Globle(key)) {
            file->Write(key, v);
            globleWritten_ = true;
        }
    }
    void SaveGlobleData(const std::string& key, const char* v) { SaveGlobleData<std::string>(key, v); }
    void SyncGlobleData();
    void DelGlobleKey(const std::string& key);

    // Record files, by path without extension ("ZafirelData/AvatarData_3").
    // A record is stored under its type's full name ("ZafirelData").
    template <class T>
    void saveDataToFile(const T& data, const std::string& pathName) {
        if (SaveData(data, pathName)) Store(fomatUrl(pathName));
    }
    // As saveDataToFile, in memory only; true when the file could be cached.
    template <class T>
    bool SaveData(const T& data, const std::string& pathName) {
        savefile::SaveFile* file = CachedFile(pathName);
        if (file) file->Write(TypeName<T>(), data);
        if (file && file == globleData_.get()) globleWritten_ = true;
        return file != nullptr;
    }
    template <class T>
    T ReadData(const std::string& key, const std::string& pathName, T defaultV = T{}) {
        savefile::SaveFile* file = CachedFile(pathName);
        return file ? file->Read<T>(key, std::move(defaultV)) : defaultV;
    }
    void syncDataToFile(const std::string& path);
    void DelData(const std::string& path);
    void DelKey(const std::string& key, const std::string& filePath);
    bool FileExists(const std::string& path);

    // A path whose first "." is not at its start is kept; any other gets ".es3".
    static std::string fomatUrl(const std::string& url);

    // Stores the global file and drops the instance (the game is closing; the
    // next run starts a fresh one).
    static void Quit();

    // IGlobalSave
    void Sync() override { SyncGlobleData(); }
    std::optional<engine::DateTime> ReadDateTime(const std::string& key) override;
    void SaveDateTime(const std::string& key, const engine::DateTime& value) override { SaveGlobleData(key, value); }
    int ReadInt(const std::string& key, int defaultValue) override { return ReadGlobleData(key, defaultValue); }

private:
    // Nullable: null (logged) before init.
    savefile::SaveFile* Globle(const std::string& key);
    // Nullable: null before init or when the path is refused. The global
    // file's path gives the one live global file, never a second copy.
    savefile::SaveFile* CachedFile(const std::string& path);
    bool IsGloble(const std::string& path) const { return fomatUrl(path) == fomatUrl(globleDataPath); }
    void Store(const std::string& name);
    void SyncIfWritten();

    std::unique_ptr<savefile::SaveStorage> storage_;
    std::unique_ptr<savefile::SaveFile> globleData_;
    bool globleWritten_ = false;
    bool isInit_ = false;
    // Alive while this instance serves the runtime it was opened on; the
    // end-of-frame hook does nothing once it is gone.
    std::shared_ptr<bool> frameToken_;
};

}  // namespace TZ
