#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// Reads "Table/<name>" text resources, one JSON row per line, into a
// caller-owned collection. The collection is filled, never cleared. Lines
// that are blank or only "[" / "]" are skipped and a trailing comma is
// allowed; a line that cannot be read, or repeats a key, is logged with its
// table and line number and skipped, and the rest still loads.
class TableManager : public SingleTon<TableManager> {
public:
    // Rows keyed by ID.
    template <class T>
    void LoadTable(const std::string& path, TableMap<int, T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int lineNumber) {
            T row = line.get<T>();
            const int id = row.ID;
            if (!addTable.Add(id, std::move(row))) LogDuplicate(path, lineNumber, std::to_string(id));
        });
    }
    // Rows keyed by stringID.
    template <class T>
    void LoadTable(const std::string& path, TableMap<std::string, T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int lineNumber) {
            T row = line.get<T>();
            std::string id = row.stringID;
            if (!addTable.Add(id, std::move(row))) LogDuplicate(path, lineNumber, id);
        });
    }
    // Rows in file order.
    template <class T>
    void LoadTable(const std::string& path, std::vector<T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int) { addTable.push_back(line.get<T>()); });
    }

private:
    // Called with each row object and its 1-based line number; may throw to
    // reject the line.
    using RowFn = std::function<void(const nlohmann::json&, int)>;
    static void ReadRows(const std::string& path, const RowFn& addRow);
    static void LogDuplicate(const std::string& path, int lineNumber, const std::string& key);
};

}  // namespace TZ
