#pragma once

namespace TZ {

// Host classes the framework calls by name.
inline constexpr const char* kHostUtilsClass = "com.corvane.game.Utils";      // isTablet, GetAndroidVersion, GetState...
inline constexpr const char* kHostToolSdkClass = "com.corvane.game.ToolSDK";  // shareImage
inline constexpr const char* kHostMediaScannerClass = "android.media.MediaScannerConnection";
inline constexpr const char* kHostActivityClass = "com.corvane.game.GameActivity";  // getDisplayDensity

}  // namespace TZ
