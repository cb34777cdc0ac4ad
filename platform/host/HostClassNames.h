#pragma once

namespace host {

// The Java classes of the Android host, by the names the game calls them.
// SimHost answers only classes it knows, so a wrong name fails in tests.
inline constexpr const char* kUtilsClass = "com.corvane.game.Utils";        // isTablet, GetAndroidVersion, GetState...
inline constexpr const char* kToolSdkClass = "com.corvane.game.ToolSDK";    // shareImage
inline constexpr const char* kMediaScannerClass = "android.media.MediaScannerConnection";
// The host's current activity: its own methods (IsNetworkConnected,
// getDisplayDensity, the pay channel) and the SDK's calls when no bridge
// class exists.
inline constexpr const char* kActivityClass = "com.corvane.game.GameActivity";
// The publisher SDK's static bridge, and the name it has in other builds.
inline constexpr const char* kSdkBridgeClass = "com.corvane.game.AndroidBridge";
inline constexpr const char* kSdkBridgeFallbackClass = "androidx.appcompat.app.nat.vm.AB";

}  // namespace host
