/*
 * Chooses the gallery folder, builds names from a time and writes pictures beside existing ones.
 * No state is kept: Folder and FileStem supply values that fit Write's first two arguments.
 */
#include "framework/utils/PictureGallery.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace TZ {

std::filesystem::path PictureGallery::Folder() {
    // Settings come from the runtime, so they are read only when one exists. An empty setting
    // counts as unset.
    if (engine::Runtime::Exists()) {
        std::string set = engine::Runtime::Current().settings().GetString(kFolderSetting);
        if (!set.empty()) return std::filesystem::path(set);
    }
    std::filesystem::path pictures;
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) pictures = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) pictures = std::filesystem::path(home) / "Pictures";
    else pictures = std::filesystem::temp_directory_path();
    // Joining an empty name leaves a trailing separator on the path.
    return pictures / "Quenbrook" / "";
}

std::string PictureGallery::FileStem(const engine::DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", utc.year, utc.month, utc.day, utc.hour, utc.minute,
                  utc.second);
    return text;
}

std::optional<std::filesystem::path> PictureGallery::Write(const std::filesystem::path& folder, const std::string& stem,
                                                           std::string_view extension, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is not an error here.
    if (ec) {
        engine::LogError("cannot create the picture folder " + folder.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::filesystem::path file = folder / (stem + std::string(extension));
    // With "a.png" and "a_1.png" present, the loop stops at "a_2.png". If the check itself fails,
    // exists returns false, which ends the loop and leaves the outcome to the write.
    for (int n = 1; std::filesystem::exists(file, ec); ++n)
        file = folder / (stem + "_" + std::to_string(n) + std::string(extension));
    if (bytes.empty() || !engine::AtomicFile::Write(file, bytes)) {
        engine::LogError("cannot write the picture " + file.string());
        return std::nullopt;
    }
    return file;
}

}  // namespace TZ
