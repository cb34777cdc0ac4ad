#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"

namespace TZ {

// Where photos are written and under which names. On the desktop the
// gallery is "Quenbrook/" in the user's picture folder; the settings-store
// value "GalleryFolder" moves it (tests point it at a temporary folder).
class PictureGallery {
public:
    static constexpr const char* kFolderSetting = "GalleryFolder";

    // The setting when set, else $XDG_PICTURES_DIR (or ~/Pictures) + "/Quenbrook/".
    static std::filesystem::path Folder();
    // "yyyyMMddHHmmss" on the 24-hour clock, so morning and evening differ.
    static std::string FileStem(const engine::DateTime& utc);
    // Writes `bytes` into `folder` (created when missing) as stem + extension,
    // or stem + "_1", "_2"... when that name is taken. Nullable: none, with
    // a log line, when the file cannot be written.
    static std::optional<std::filesystem::path> Write(const std::filesystem::path& folder, const std::string& stem,
                                                      std::string_view extension, std::string_view bytes);
};

}  // namespace TZ
