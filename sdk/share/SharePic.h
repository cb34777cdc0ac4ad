#pragma once
#include <filesystem>
#include <string>

#include "framework/utils/SingleTon.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"

namespace TZ {

// Whole-screen captures written as PNG files into the app's data folder
// under a time-stamped name; the platform share step that would follow is
// empty here, so a capture only produces the file.
class SharePic : public SingleTon<SharePic> {
public:
    std::string ScreenshotName = "screenshot.png";
    int width() const;
    int height() const;

    // Captures at the end of this frame (started on the launcher).
    void Screenshot();
    // Waits (on the launcher) until the file exists; the text is not used.
    void ShareScreenshotWithText(const std::string& text, const std::string& path);
    // Writes the picture under the time-stamped name, then shares it.
    void Save_Screenshot(const engine::TexturePtr& screenshot);
    void NativeShare_Image(const std::string& /*screenShotPath*/) {}
    // Deletes every "*.png" of the data folder.
    void Clear_SavedScreenShots();

    // "<data>/dd-MM-yyyy_HH:mm:ss_screenshot.png" for the local time now.
    std::filesystem::path FileName() const;

private:
    static engine::Routine Capture();
    static engine::Routine WaitForFile(std::filesystem::path path, bool share);
};

}  // namespace TZ
