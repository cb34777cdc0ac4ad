/*
 * Walks a table's text line by line and hands each parsed object to the caller's function, with
 * which the LoadTable templates build and add rows. Whatever parsing or that function throws is
 * caught inside the loop, so a bad line costs only itself. A missing table is logged and leaves
 * the collection as it was.
 */
#include "framework/tables/TableManager.h"

#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace TZ {
namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

void LogLine(const std::string& path, int lineNumber, const std::string& what) {
    engine::LogError("table " + path + " line " + std::to_string(lineNumber) + ": " + what);
}

}  // namespace

void TableManager::ReadRows(const std::string& path, const RowFn& addRow) {
    auto text = engine::Resources::Get().LoadText(path);
    if (!text) {
        engine::LogError("table missing: " + path);
        return;
    }
    std::string_view rest = *text;
    // An empty file is most likely a half-written or lost table.
    if (Trim(rest).empty()) engine::LogWarning("table " + path + " is empty");
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const size_t end = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, end));
        // Advances before any continue below; otherwise a skipped line would be read again
        // forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty() || line == "[" || line == "]") continue;
        if (line.back() == ',') line = Trim(line.substr(0, line.size() - 1));
        try {
            const nlohmann::json row = nlohmann::json::parse(line);
            if (!row.is_object()) {
                LogLine(path, lineNumber, "not a JSON object, skipped");
                continue;
            }
            // Called inside the try, so a field that ReadRow rejects is logged with this line's
            // number.
            addRow(row, lineNumber);
        } catch (const std::exception& e) {
            LogLine(path, lineNumber, std::string("unreadable, skipped: ") + e.what());
        }
    }
}

// Runs while an error message is being built, so a failed look-up gives general words instead of
// throwing over the real error. For {"ID":-3.7} and "/ID" it gives "-3.7".
std::string TableManager::ValueAt(const nlohmann::json& line, const std::string& pointer) {
    try {
        return line.at(nlohmann::json::json_pointer(pointer)).dump();
    } catch (const std::exception&) {
        return "a number";
    }
}

// The row loaded first keeps the key; it may come from an earlier table loaded into the same
// collection.
void TableManager::LogDuplicate(const std::string& path, int lineNumber, const std::string& key) {
    LogLine(path, lineNumber, "key " + key + " already loaded, row skipped");
}

}  // namespace TZ
