#pragma once
#include <memory>
#include <string>

#include "framework/assets/LoaderManager.h"
#include "framework/save/LocalDataManager.h"

// Global-file access that is safe before the save file is open: reads give
// the default and writes are dropped until then. Sprite look-ups through the
// current loader, safe before one is set.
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

    // The asset of its own item bundle `name`. Nullable: null without a
    // loader or when missing.
    template <class T>
    static std::shared_ptr<const T> LoadSprite(const std::string& name) {
        TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
        return loader ? loader->GetABAsset<T>(name) : nullptr;
    }
    // Asset `name` of the picture group `abName`. Nullable: null without a
    // loader or when missing.
    template <class T>
    static std::shared_ptr<const T> LoadSprite(const std::string& abName, const std::string& name) {
        TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
        return loader ? loader->GetGroupAssetsFromAB<T>(abName, name) : nullptr;
    }
};
