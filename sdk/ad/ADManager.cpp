#include "sdk/ad/ADManager.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "sdk/ad/ADAndroid.h"
#include "sdk/core/CanvasBounds.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/records/JsonFields.h"
#include "sdk/extend/Sound.h"

namespace Kp {
namespace {

// Truncates toward zero; what does not fit an int is the smallest int.
int TruncToInt(float v) {
    if (!std::isfinite(v) || v >= 2147483648.f || v < -2147483648.f) return INT_MIN;
    return static_cast<int>(v);
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Splits at the first '#'; the second part is empty without one.
std::pair<std::string, std::string> SplitFirst(const std::string& s) {
    size_t at = s.find('#');
    if (at == std::string::npos) return {s, ""};
    return {s.substr(0, at), s.substr(at + 1)};
}

template <class Map, class... Args>
bool RunAndForget(Map& map, const std::string& key, Args&&... args) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    auto callbacks = std::move(it->second);
    map.erase(it);
    for (auto& cb : callbacks)
        if (cb) cb(args...);
    return true;
}

}  // namespace

void ADManager::init() {
    if (!mInterface) mInterface = std::make_unique<ADAndroid>();
    mInterface->init();
}

void ADManager::OnHostMessage(const std::string& method, const std::string& payload) {
    if (method == "VideoCallBack") VideoCallBack(payload);
    else if (method == "AdStart") AdStart(payload);
    else if (method == "MsgCallBack") MsgCallBack(payload);
    else if (method == "CoolSplashCallBack") CoolSplashCallBack(payload);
    else if (method == "AdClicked") AdClicked(payload);
    else MonoSingleton::OnHostMessage(method, payload);
}

void ADManager::Log(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("ADManger", msg);
}

bool ADManager::IsAdReady(const std::string& adName) { return mInterface->IsAdReady(adName); }

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    Log("OpenAd : " + adName);
    if (adName != "banner" && !IsAdReady(adName)) {
        if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
        return;
    }
    if (callBackFun) {
        if (!engine::Audio::Get().listenerPaused()) Extend::Sound::SoundMute();
        AddCallBackFun(adName, std::move(callBackFun));
    }
    if (adStartFun) AddPlayCallBackFun(adName, std::move(adStartFun));
    mInterface->OpenAd(adName);
}

void ADManager::OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    mInterface->OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    mInterface->OpenYsAd(adName, pxWidth, pxHeight, pxX, pxY);
}

bool ADManager::ToPixels(float width, float height, float x, float y, float winSizeW, float winSizeH, int& w, int& h,
                         int& px, int& py) {
    Log("winSizeW:" + std::to_string(winSizeW) + " winSizeH:" + std::to_string(winSizeH));
    if (winSizeW == 0 || winSizeH == 0) {
        Log("canvas has no size; native ad skipped");
        return false;
    }
    const auto& screen = engine::Runtime::Current().screen();
    const float kx = static_cast<float>(screen.width) / winSizeW;
    const float ky = static_cast<float>(screen.height) / winSizeH;
    w = TruncToInt(kx * width);
    h = TruncToInt(ky * height);
    px = TruncToInt(kx * x);
    py = TruncToInt(ky * y);
    Log(" w: " + std::to_string(w) + "  h:" + std::to_string(h) + "  x:" + std::to_string(px) + "  y:" + std::to_string(py) +
        ", " + std::to_string(screen.width) + "," + std::to_string(screen.height));
    return true;
}

void ADManager::OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                       float winSizeH) {
    int w, h, px, py;
    if (ToPixels(width, height, x, y, winSizeW, winSizeH, w, h, px, py)) mInterface->OpenAd(adName, w, h, px, py);
}

void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
    int w, h, px, py;
    if (ToPixels(width, height, x, y, winSizeW, winSizeH, w, h, px, py)) mInterface->OpenYsAd(adName, w, h, px, py);
}

bool ADManager::ConvertNativeParam(engine::Node* rect, float& x, float& y, float& width, float& height, float& winWidth,
                                   float& winHeight) {
    x = y = width = height = winWidth = winHeight = 0;
    auto bounds = CanvasBounds::Measure(rect);
    if (!bounds) return false;
    width = bounds->rect.w;
    height = bounds->rect.h;
    winWidth = bounds->canvas.w;
    winHeight = bounds->canvas.h;
    x = bounds->rect.x - bounds->canvas.x;
    y = bounds->canvas.max().y - bounds->rect.max().y;
    Log("ConvertNativeParam: width:" + std::to_string(width) + " height:" + std::to_string(height) + " x:" +
        std::to_string(x) + " y:" + std::to_string(y) + " winWidth:" + std::to_string(winWidth) +
        " winHeight:" + std::to_string(winHeight));
    return true;
}

void ADManager::OpenNativeAd(engine::Node* rect, const std::string& adName) {
    float x, y, w, h, ww, wh;
    ConvertNativeParam(rect, x, y, w, h, ww, wh);
    OpenAd(adName, w, h, x, y, ww, wh);
}

void ADManager::OpenYsAd(engine::Node* rect, const std::string& adName) {
    float x, y, w, h, ww, wh;
    ConvertNativeParam(rect, x, y, w, h, ww, wh);
    OpenYsAd(adName, w, h, x, y, ww, wh);
}

engine::Routine ADManager::ExecuteWhenAdReady(std::string name, std::function<void()> open) {
    while (!IsAdReady(name)) co_await engine::Seconds(1);
    Log("ExecuteWhenAdReady callback");
    ysEnumDics.erase(name);
    open();
}

void ADManager::StartWaiting(const std::string& name, std::function<void()> open) {
    ysEnumDics[name] = 0;
    const engine::RoutineId id = StartRoutine(ExecuteWhenAdReady(name, std::move(open)));
    // A placement already ready has opened and left the list in the first step.
    if (auto it = ysEnumDics.find(name); it != ysEnumDics.end()) it->second = id;
}

void ADManager::OpenYsAdWhenReady(engine::Node* rect, const std::string& positionName) {
    if (ysEnumDics.count(positionName)) {
        Log("Don't open same positionName repeated!");
        return;
    }
    engine::Ref<engine::Node> keep(rect);
    StartWaiting(positionName, [this, keep, positionName] {
        if (auto* r = keep.get()) OpenYsAd(r, positionName);
    });
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y,
                                  float winSizeW, float winSizeH) {
    if (ysEnumDics.count(positionName)) {
        Log("Don't open same positionName repeated!");
        return;
    }
    StartWaiting(positionName, [=, this] { OpenYsAd(positionName, width, height, x, y, winSizeW, winSizeH); });
}

void ADManager::CloseAd(const std::string& adName) {
    Log("CloseAd : " + adName);
    if (auto it = ysEnumDics.find(adName); it != ysEnumDics.end()) {
        StopRoutine(it->second);
        ysEnumDics.erase(it);
    }
    mInterface->CloseAd(adName);
}

std::string ADManager::GetRectJson(engine::Node* rect) {
    Log("ADManger getRectJson : 整理rect数据为json");
    float x, y, w, h, ww, wh;
    ConvertNativeParam(rect, x, y, w, h, ww, wh);
    int pw = 0, ph = 0, px = 0, py = 0;
    ToPixels(w, h, x, y, ww, wh, pw, ph, px, py);
    const std::string json = nlohmann::ordered_json{{"w", pw}, {"h", ph}, {"x", px}, {"y", py}}.dump();
    Log("ADManger getRectJson : " + json);
    return json;
}

void ADManager::ShowMsgAD(const std::string& adName, engine::Node* showRect, const std::vector<engine::Node*>& clickRect,
                          ADCallback callBackFun1, ADCallback callBackFun2) {
    Log("ADManger ShowMsgAD : " + adName);
    msgCallFunDt[adName].push_back(std::move(callBackFun1));
    if (callBackFun2) AddCallBackFun(adName, std::move(callBackFun2));
    Extend::Sound::SoundStatus();
    nlohmann::ordered_json clicks = nlohmann::ordered_json::array();
    for (auto* r : clickRect) clicks.push_back(nlohmann::ordered_json::parse(GetRectJson(r)));
    const std::string text =
        nlohmann::ordered_json{{"showRect", nlohmann::ordered_json::parse(GetRectJson(showRect))}, {"clickRect", clicks}}.dump();
    Log("ADManger ShowMsgAD json : " + text);
    mInterface->ShowMsgAD(adName, text);
}

void ADManager::CloseMSGAD(const std::string& adName) {
    Log("ADManger CloseMSGAD : " + adName);
    mInterface->CloseMSGAD(adName);
}

std::optional<std::string> ADManager::GetNativeData(const std::string& adName) {
    if (!IsAdReady(adName)) return std::nullopt;
    return mInterface->GetNativeData(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) { return mInterface->IsAdBeOpenInLevel(adName, level); }
std::string ADManager::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return mInterface->GetAdPositionParam(adName, param);
}
bool ADManager::IsAdTypeExist(const std::string& adType) { return mInterface->IsAdTypeExist(adType); }
int ADManager::GetVideoLimitOpenNum() { return mInterface->GetVideoLimitOpenNum(); }
void ADManager::OpenAutoPos(const std::string& pos) { mInterface->OpenAutoPos(pos); }
void ADManager::CloseAutoPos(const std::string& pos) { mInterface->CloseAutoPos(pos); }
void ADManager::SetWakeAdFlag(bool isHide) { mInterface->SetHideAdFlag(isHide); }
bool ADManager::GetWakeAdFlag() { return mInterface->GetHideAdFlag(); }
int ADManager::GetBannerHeight() { return mInterface->GetBannerHeight("banner"); }

void ADManager::SetIsShowPcAd(bool isShow) {
    // Only a manager that exists already; Instance() would create one.
    for (auto& root : engine::Runtime::Current().roots())
        if (auto* m = root->GetComponentInChildren<ADManager>(true)) {
            m->mInterface->SetIsShowPcAd(isShow);
            return;
        }
}

void ADManager::AddCallBackFun(const std::string& positionName, ADCallback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    callFunDt[positionName].push_back(std::move(callBackFun));
}

void ADManager::AddPlayCallBackFun(const std::string& positionName, AdStartCallback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    callOnShowFunDt[positionName].push_back(std::move(callBackFun));
}

void ADManager::VideoCallBack(const std::string& param) {
    Log("VideoCallBack param = " + param);
    if (!IsBlank(param)) {
        size_t parts = 1;
        for (char c : param) parts += c == '#';
        if (parts > 5) return;
    }
    const ADParam record = ParseRecord<ADParam>(param);
    Log("positionName = " + record.adName);
    const ADResult result = record.GetResult();
    if (!callFunDt.count(record.adName)) return;
    Log("ecpm = " + std::to_string(record.ecpm));
    Extend::Sound::SoundOpen();
    RunAndForget(callFunDt, record.adName, result, &record);
    Log("openType = " + record.openType);
}

void ADManager::AdStart(const std::string& param) {
    Log("AdStart param = " + param);
    if (IsBlank(param)) return;
    auto [status, name] = SplitFirst(param);
    RunAndForget(callOnShowFunDt, name, status == "true", name);
}

void ADManager::MsgCallBack(const std::string& param) {
    Log("ADManager MsgCallBack param = " + param);
    if (IsBlank(param)) return;
    const ADParam record = ParseRecord<ADParam>(param);
    if (!msgCallFunDt.count(record.adName)) return;
    Extend::Sound::SoundOpen();
    RunAndForget(msgCallFunDt, record.adName, record.GetResult(), &record);
}

void ADManager::CoolSplashCallBack(const std::string& param) {
    Log("ADManager CoolSplashCallBack param = " + param);
    if (IsBlank(param) || !coolSplashCallBack) return;
    auto [status, info] = SplitFirst(param);
    if (status == "Show") coolSplashCallBack(CoolSplash::Show, "");
    else if (status == "0") coolSplashCallBack(CoolSplash::Show, info);
    else if (status == "1") coolSplashCallBack(CoolSplash::Error, info);
    else if (status == "2") coolSplashCallBack(CoolSplash::Close, info);
    else if (status == "Loading") coolSplashCallBack(CoolSplash::Loading, "");
    else if (status == "OpenSuccess") coolSplashCallBack(CoolSplash::OpenSuccess, "");
    else if (status == "OpenFail") coolSplashCallBack(CoolSplash::OpenFail, info);
}

void ADManager::AdClicked(const std::string& positionName) {
    if (adClickFun) adClickFun(positionName);
}

}  // namespace Kp
