/*
 * Captures the screen, writes it as a PNG into the data directory and passes the file to the
 * native share call. The work runs as routines on the game launcher: one waits for the end of the
 * frame before reading pixels, another polls until the file exists.
 */
#include "sdk/share/SharePic.h"

#include <cstdio>

#include "framework/launch/GameLanuch.h"
#include "framework/utils/ScreenCapture.h"
#include "framework/utils/WallClock.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace TZ {
namespace {

// Without a launcher the routine is dropped unstarted, and the caller learns of it only from the
// log.
void OnLauncher(engine::Routine routine) {
    if (auto* launcher = GameLanuch::instance.get()) launcher->StartRoutine(std::move(routine));
    else engine::LogWarning("SharePic: no launcher to run on");
}

}  // namespace

int SharePic::width() const { return engine::Runtime::Current().screen().width; }
int SharePic::height() const { return engine::Runtime::Current().screen().height; }

std::filesystem::path SharePic::FileName() const {
    const engine::DateTime t = WallClock().LocalNow();
    char stamp[32];
    // 5 March 2024, 14:07:09 gives 05-03-2024_14:07:09, 19 characters, well within the buffer. Two
    // calls in the same second give the same name.
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d_%02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return engine::Runtime::Current().dataDir() / (std::string(stamp) + "_" + ScreenshotName);
}

void SharePic::Screenshot() { OnLauncher(Capture()); }

engine::Routine SharePic::Capture() {
    // The frame must be finished before its pixels are read, or the picture could be incomplete.
    co_await engine::EndOfFrame();
    auto& self = Instance();
    if (auto picture = ScreenCapture::Read({0, 0, self.width(), self.height()})) self.Save_Screenshot(picture);
}

void SharePic::Save_Screenshot(const engine::TexturePtr& screenshot) {
    if (!screenshot) return;
    const auto png = engine::EncodePng(*screenshot);
    // Taken once and reused, because a second call could return a different name after the clock
    // ticks.
    const auto path = FileName();
    if (png.empty() || !engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        engine::LogError("SharePic: cannot write " + path.filename().string());
        return;
    }
    OnLauncher(WaitForFile(path, true));
}

void SharePic::ShareScreenshotWithText(const std::string& /*text*/, const std::string& path) {
    OnLauncher(WaitForFile(path, false));
}

// The path is taken by value since the routine outlives the caller's variables.
engine::Routine SharePic::WaitForFile(std::filesystem::path path, bool share) {
    std::error_code ec;
    while (!std::filesystem::exists(path, ec)) co_await engine::Seconds(0.05f);
    if (share) Instance().NativeShare_Image(path.string());
}

void SharePic::Clear_SavedScreenShots() {
    std::error_code ec;
    // Matches by extension alone, so any .png directly in the data directory is removed, not just
    // screenshots; subdirectories are not entered. If the directory cannot be opened, the loop
    // does not run.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Runtime::Current().dataDir(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") std::filesystem::remove(entry.path(), ec);
}

}  // namespace TZ
