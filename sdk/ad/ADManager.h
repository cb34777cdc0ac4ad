#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/ad/ADBase.h"
#include "sdk/ad/ADParam.h"
#include "sdk/extend/MonoSingleton.h"

namespace engine {
class Node;
}

namespace Kp {

// The SDK's advertising manager: keeps the callbacks of every open
// placement until the host answers on the object "ADManager", mutes the
// game while an advertisement plays, and turns UI rectangles into screen
// pixels for native advertisements.
class ADManager : public Extend::MonoSingleton<ADManager, ADBase>, public Extend::SingletonInterface<ADManager> {
public:
    static constexpr const char* kObjectName = "ADManager";
    using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
    using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
    using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;

    // Callbacks added under one name all run, in the order added.
    std::map<std::string, std::vector<ADCallback>> callFunDt;
    std::function<void(const std::string&)> adClickFun;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    std::map<std::string, std::vector<ADCallback>> msgCallFunDt;
    CoolSplashDelegate coolSplashCallBack;
    std::map<std::string, engine::RoutineId> ysEnumDics;

    void init() override;
    void OnHostMessage(const std::string& method, const std::string& payload) override;

    bool IsAdReady(const std::string& adName);
    void OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun);
    // Pixel rectangles, passed on unchanged.
    void OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    void OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    // Canvas units, converted to pixels of the screen.
    void OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenNativeAd(engine::Node* rect, const std::string& adName);
    void OpenYsAd(engine::Node* rect, const std::string& adName);
    void OpenYsAdWhenReady(engine::Node* rect, const std::string& positionName);
    void OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y, float winSizeW,
                           float winSizeH);
    void CloseAd(const std::string& adName);
    void ShowMsgAD(const std::string& adName, engine::Node* showRect, const std::vector<engine::Node*>& clickRect,
                   ADCallback callBackFun1, ADCallback callBackFun2);
    void CloseMSGAD(const std::string& adName);
    // Empty optional when the placement is not ready.
    std::optional<std::string> GetNativeData(const std::string& adName);
    std::string GetRectJson(engine::Node* rect);

    bool IsAdBeOpenInLevel(const std::string& adName, int level);
    std::string GetAdPositionParam(const std::string& adName, const std::string& param);
    bool IsAdTypeExist(const std::string& adType);
    int GetVideoLimitOpenNum();
    void OpenAutoPos(const std::string& pos);
    void CloseAutoPos(const std::string& pos);
    void SetWakeAdFlag(bool isHide);
    bool GetWakeAdFlag();
    int GetBannerHeight();
    static void SetIsShowPcAd(bool isShow);

    // Throws std::invalid_argument for an empty callback.
    void AddCallBackFun(const std::string& positionName, ADCallback callBackFun);
    void AddPlayCallBackFun(const std::string& positionName, AdStartCallback callBackFun);
    void RegisterAdClickedCallFun(std::function<void(const std::string&)> action) { adClickFun = std::move(action); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate func) { coolSplashCallBack = std::move(func); }

    // Host answers.
    void VideoCallBack(const std::string& param);
    void AdStart(const std::string& param);
    void MsgCallBack(const std::string& param);
    void CoolSplashCallBack(const std::string& param);
    void AdClicked(const std::string& positionName);

    // Canvas units of a rectangle: x from the left edge, y from the top edge
    // down. False (all zero) when it is under no canvas.
    bool ConvertNativeParam(engine::Node* rect, float& x, float& y, float& width, float& height, float& winWidth,
                            float& winHeight);

private:
    void Log(const std::string& msg);
    // Screen pixels of canvas units; false when the canvas has no size.
    bool ToPixels(float width, float height, float x, float y, float winSizeW, float winSizeH, int& w, int& h, int& px,
                  int& py);
    engine::Routine ExecuteWhenAdReady(std::string name, std::function<void()> open);
    void StartWaiting(const std::string& name, std::function<void()> open);
};

}  // namespace Kp
