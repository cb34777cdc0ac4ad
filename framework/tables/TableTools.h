#pragma once
#include <string>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "framework/utils/TypeName.h"

// Row lookups that never fail: a missing id is logged and the table's first
// row stands in for it.
class TableTools : public SingleTon<TableTools> {
public:
    // Nullable: null only when the table is empty.
    template <class T>
    const T* getDataByID(int ID, const TZ::TableMap<int, T>& dic) const {
        if (const T* row = dic.Find(ID)) return row;
        LogMissingID(ID);
        return Fallback(dic, TZ::TypeName<T>());
    }
    // Nullable: null only when the table is empty.
    template <class T>
    const T* getDataByID(const std::string& stringID, const TZ::TableMap<std::string, T>& dic) const {
        if (const T* row = dic.Find(stringID)) return row;
        return Fallback(dic, TZ::TypeName<T>());
    }

private:
    template <class K, class T>
    static const T* Fallback(const TZ::TableMap<K, T>& dic, const std::string& typeName) {
        LogMissingType(typeName);
        return dic.empty() ? nullptr : &dic.first()->second;
    }
    static void LogMissingID(int ID);
    static void LogMissingType(const std::string& typeName);
};
