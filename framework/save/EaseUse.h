#pragma once
#include <string>

#include "framework/save/LocalDataManager.h"

// Global-file access that is safe before the save file is open: reads give
// the default and writes are dropped until then.
class EaseUse {
public:
    static bool SaveReady() { return TZ::LocalDataManager::HasInstance() && TZ::LocalDataManager::Instance().isInit(); }

    template <class T>
    static T GetGlobleData(const std::string& dataStr, T defaltValue) {
        if (!SaveReady()) return defaltValue;
        return TZ::LocalDataManager::Instance().ReadGlobleData(dataStr, std::move(defaltValue));
    }
    static std::string GetGlobleData(const std::string& dataStr, const char* defaltValue) {
        return GetGlobleData<std::string>(dataStr, defaltValue);
    }
    template <class T>
    static void SetGlobleData(const std::string& dataStr, const T& value) {
        if (SaveReady()) TZ::LocalDataManager::Instance().SaveGlobleData(dataStr, value);
    }
    static void SetGlobleData(const std::string& dataStr, const char* value) {
        SetGlobleData<std::string>(dataStr, value);
    }
};
