#include "sdk/ad/ADAndroid.h"

#include "sdk/core/AndroidBridge.h"

namespace Kp {
namespace {
AndroidBridge& Bridge() { return AndroidBridge::Instance(); }
}  // namespace

void ADAndroid::OpenAd(const std::string& adName) { Bridge().CallFun("openAd", {adName}); }
void ADAndroid::OpenAd(const std::string& adName, int width, int height, int x, int y) {
    Bridge().CallFun("openYsAd", {adName, width, height, x, y});
}
void ADAndroid::OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
    Bridge().CallFun("openYsAd", {adName, width, height, x, y, 1});
}
void ADAndroid::CloseAd(const std::string& adName) { Bridge().CallFun("closeAd", {adName}); }
bool ADAndroid::IsAdReady(const std::string& adName) { return Bridge().CallFun<bool>("isAdReady", {adName}); }
bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Bridge().CallFun<bool>("isAdBeOpenInLevel", {adName, level});
}
std::string ADAndroid::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return Bridge().CallFun<std::string>("getAdPositionParam", {adName, param});
}
bool ADAndroid::IsAdTypeExist(const std::string& adType) { return Bridge().CallFun<bool>("isAdTypeExist", {adType}); }
int ADAndroid::GetVideoLimitOpenNum() { return Bridge().CallFun<int>("getVideoLimitOpenNum"); }
std::string ADAndroid::GetNativeData(const std::string& posName) {
    return Bridge().CallFun<std::string>("getNativeData", {posName});
}
void ADAndroid::ShowMsgAD(const std::string& posName, const std::string& rectInfo) {
    Bridge().CallFun("showMsgAD", {posName, rectInfo});
}
void ADAndroid::CloseMSGAD(const std::string& posName) { Bridge().CallFun("closeMSGAD", {posName}); }
void ADAndroid::SetHideAdFlag(bool isHide) { Bridge().CallFun("setHideAdFlag", {isHide}); }
bool ADAndroid::GetHideAdFlag() { return Bridge().CallFun<int>("getHideAdFlag") == 1; }
void ADAndroid::OpenAutoPos(const std::string& pos) { Bridge().CallFun("openAutoPos", {pos}); }
void ADAndroid::CloseAutoPos(const std::string& pos) { Bridge().CallFun("closeAutoPos", {pos}); }
int ADAndroid::GetBannerHeight(const std::string& pos) { return Bridge().CallFun<int>("getBannerHeight", {pos}); }

}  // namespace Kp
