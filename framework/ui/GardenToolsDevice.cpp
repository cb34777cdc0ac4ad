// GardenTools: day boundaries, time texts, device facts, photos, MD5, floats.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <span>

#include "framework/ui/GardenTools.h"
#include "framework/utils/HostClasses.h"
#include "framework/utils/PictureGallery.h"
#include "framework/utils/ScreenCapture.h"
#include "framework/utils/Tools.h"
#include "framework/utils/WallClock.h"
#include "framework/utils/halvex/MD5Helper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/host/Bridge.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kYearOneToUnix = 62135596800;
constexpr int kPhotoSavedText = 10111;

// Rounds towards minus infinity, where plain division rounds towards zero: -1 / 1000 gives 0, but
// FloorDiv(-1, 1000) gives -1. This keeps times before 1970 in the right second and day. `b` must
// not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Two is the minimum width: 5 gives "05" and 100 stays "100". The buffer holds the longest 64-bit
// value with its sign and terminator.
std::string TwoDigits(int64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(v));
    return text;
}

}  // namespace

// Shifts UTC seconds by the local offset before cutting to whole days, so the boundary is local
// midnight. Local time 1970-01-02 01:00 is 90000 s, cut to 86400; adding the year-one shift and
// one day gives 62135769600. Exactly at midnight the result is the following midnight, a full day
// ahead.
int64_t GardenTools::GetNextDayTime() {
    const engine::Clock& clock = TZ::WallClock();
    const int64_t localSeconds = FloorDiv(clock.NowUnixMs(), 1000) + clock.LocalOffsetSeconds();
    return FloorDiv(localSeconds, kSecondsPerDay) * kSecondsPerDay + kYearOneToUnix + kSecondsPerDay;
}

// For 3725 s: HMS "01:02:05", MS "02:05", H "01", HM "01:02". Negative times count as 0. Hours do
// not wrap into days, so 90000 s is "25:00:00", while MS drops whole hours. Each call also
// overwrites the timeString member.
std::string GardenTools::GetTimeToHMS(int64_t time, TimeFormat format) {
    const int64_t t = std::max<int64_t>(0, time);
    const std::string hours = TwoDigits(t / 3600), minutes = TwoDigits(t / 60 % 60), seconds = TwoDigits(t % 60);
    switch (format) {
        case TimeFormat::HMS: timeString = hours + ":" + minutes + ":" + seconds; break;
        case TimeFormat::H: timeString = hours; break;
        case TimeFormat::HM: timeString = hours + ":" + minutes; break;
        default: timeString = minutes + ":" + seconds; break;
    }
    return timeString;
}

int GardenTools::GetAndroidSDKVersion() { return TZ::Tools::Instance().GetAndroidSDKVersion(); }

bool GardenTools::RequestPermission() {
    // Android 11 (API 30) and later need no permission to add pictures.
    return TZ::Tools::Instance().RequestAndroidPermission("android.permission.WRITE_EXTERNAL_STORAGE", 29);
}

// Answers whether the host reports "us" in either letter case, not which country it is.
bool GardenTools::GetCountry() {
    std::string country = host::Bridge::Get().CallString(TZ::kHostUtilsClass, "GetState");
    engine::LogInfo("GetCountry: " + country);
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::tolower(c); });
    return country == "us";
}

// The host may answer with a double or an int, so both are accepted. Other types, zero and
// negative values fall back to 1, so the result is positive and PxTodp can divide by it.
double GardenTools::DisplayDensity() {
    const host::Value v = host::Bridge::Get().CallStatic(TZ::kHostActivityClass, "getDisplayDensity", {});
    double density = 0;
    if (const double* d = std::get_if<double>(&v)) density = *d;
    else if (const int* i = std::get_if<int>(&v)) density = *i;
    if (density > 0) return density;
    engine::LogError("display density: no answer from the host, using 1");
    return 1;
}

// Takes 40 pixels off before converting, then drops the fraction: 401 px at density 2 gives 180.5,
// returned as 180.
int GardenTools::PxTodp(float pxValue) { return static_cast<int>((pxValue - 40) / DisplayDensity()); }

// The lower bounds are inclusive: 3.5 gives 1.33 and 2.0 gives 1.0. The fallback density of 1
// lands in the smallest step.
float GardenTools::GetBtnsScale() {
    const double density = DisplayDensity();
    if (density >= 3.5) return 1.33f;
    if (density >= 2.0) return 1.0f;
    return 0.66f;
}

// The outcome goes through `saved`, since the awaiting routine gets no value back; it is
// meaningful only once the co_await has finished. A null picture writes nothing but still passes
// through the waits, leaving `saved` false.
engine::Routine GardenTools::WriteToGallery(engine::TexturePtr picture, std::shared_ptr<bool> saved) {
    co_await engine::NextFrame();
    *saved = false;
    if (picture) {
        const std::vector<uint8_t> png = engine::EncodePng(*picture);
        const std::string stem = TZ::PictureGallery::FileStem(TZ::WallClock().UtcNow());
        // A view, not a copy: `png` has to outlive the write.
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        if (auto file = TZ::PictureGallery::Write(TZ::PictureGallery::Folder(), stem, ".png", bytes)) {
            Instance().scrPathName = file->string();
            *saved = true;
        }
    }
    co_await engine::NextFrame();
    // The scan needs the path stored above, so it runs only after a successful write.
    if (*saved) TZ::Tools::ScanFile({Instance().scrPathName});
    co_await engine::Seconds(0.1f);
}

engine::Routine GardenTools::GetCanvasPicture(engine::Ref<engine::Node> uIRect, PictureCallBack call) {
    // Pixels are read once the frame has been drawn. The node may be destroyed during this wait,
    // which is why it is checked afterwards; if it is gone, the picture stays null and the
    // callback still hears false.
    co_await engine::EndOfFrame();
    engine::TexturePtr picture;
    if (engine::Node* rect = uIRect.get()) {
        const engine::Screen& screen = engine::Runtime::Current().screen();
        picture = TZ::ScreenCapture::Read(TZ::ScreenCapture::Block(rect->GetWorldCorners(), screen.width, screen.height));
    } else {
        engine::LogError("capture: the rect to capture is gone");
    }
    auto saved = std::make_shared<bool>(false);
    co_await WriteToGallery(picture, saved);
    if (call) call(picture, *saved);
}

engine::Routine GardenTools::SavePicture(engine::TexturePtr texture2D, std::function<void(bool saved)> done) {
    co_await engine::EndOfFrame();
    auto saved = std::make_shared<bool>(false);
    co_await WriteToGallery(texture2D, saved);
    // The toast is queued before `done` runs; a failed write shows no toast and is reported
    // through `done` alone.
    if (*saved) Instance().ShowToastTip(TZ::ToastType::LangID, kPhotoSavedText);
    if (done) done(*saved);
}

// Hashes the raw bytes by length, so embedded zero bytes count.
std::string GardenTools::GetMD5Hash(const std::string& input) {
    using Halvex::Base::MD5API::MD5Helper;
    const auto digest = MD5Helper::CreateMD5({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
    return MD5Helper::FormatMD5(digest);
}

float GardenTools::StringToFloat(float defaultValue, const std::string& stringValue) {
    return TZ::Tools::StringToFloat(defaultValue, stringValue);
}
