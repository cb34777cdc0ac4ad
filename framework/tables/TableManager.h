#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "platform/engine/JsonIntegers.h"

namespace TZ {

// Reads "Table/<name>" text resources, one JSON row per line, into a
// caller-owned collection. The collection is filled, never cleared. Lines
// that are blank or only "[" / "]" are skipped and a trailing comma is
// allowed; a line that cannot be read (a field of the wrong type, or an
// integer field whose number it cannot hold), or repeats a key, is logged
// with its table and line number and skipped, and the rest still loads. An
// empty file gets one warning naming the table.
class TableManager : public SingleTon<TableManager> {
public:
    // Rows keyed by ID.
    template <class T>
    void LoadTable(const std::string& path, TableMap<int, T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int lineNumber) {
            T row = ReadRow<T>(line);
            const int id = row.ID;
            if (!addTable.Add(id, std::move(row))) LogDuplicate(path, lineNumber, std::to_string(id));
        });
    }
    // Rows keyed by stringID.
    template <class T>
    void LoadTable(const std::string& path, TableMap<std::string, T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int lineNumber) {
            T row = ReadRow<T>(line);
            std::string id = row.stringID;
            if (!addTable.Add(id, std::move(row))) LogDuplicate(path, lineNumber, id);
        });
    }
    // Rows in file order.
    template <class T>
    void LoadTable(const std::string& path, std::vector<T>& addTable) {
        ReadRows(path, [&](const nlohmann::json& line, int) { addTable.push_back(ReadRow<T>(line)); });
    }

private:
    // The row of one line; throws when a field's number does not fit its
    // type (1e40, 99999999999 or -3.7 for an int), as for a wrong type.
    template <class T>
    static T ReadRow(const nlohmann::json& line) {
        T row = line.get<T>();
        if (auto where = engine::FirstAlteredInteger(line, nlohmann::json(row)))
            throw std::out_of_range("field " + where->substr(1) + " holds " + ValueAt(line, *where) + ", not an integer of its type");
        return row;
    }
    static std::string ValueAt(const nlohmann::json& line, const std::string& pointer);
    // Called with each row object and its 1-based line number; may throw to
    // reject the line.
    using RowFn = std::function<void(const nlohmann::json&, int)>;
    static void ReadRows(const std::string& path, const RowFn& addRow);
    static void LogDuplicate(const std::string& path, int lineNumber, const std::string& key);
};

}  // namespace TZ
