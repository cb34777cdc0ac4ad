#pragma once
#include <optional>
#include <string>

#include "platform/engine/Clock.h"

namespace TZ {

// The global save file as the framework's lower layers and the launcher see
// it. The save layer's manager implements it and installs itself; until
// then every read gives its default and writes go nowhere.
class IGlobalSave {
public:
    virtual ~IGlobalSave() = default;
    // Writes the in-memory file to storage.
    virtual void Sync() = 0;
    virtual std::optional<engine::DateTime> ReadDateTime(const std::string& key) = 0;
    virtual void SaveDateTime(const std::string& key, const engine::DateTime& value) = 0;
    virtual int ReadInt(const std::string& key, int defaultValue) = 0;

    // Nullable: null until the save layer installs itself.
    static IGlobalSave* Get();
    static void Set(IGlobalSave* save);
};

}  // namespace TZ
