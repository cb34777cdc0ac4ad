#pragma once
#include "sdk/ad/ADBase.h"

namespace Kp {

// Advertisements on Android: each operation is one call to the host's bridge.
class ADAndroid : public ADBase {
public:
    void OpenAd(const std::string& adName) override;
    void OpenAd(const std::string& adName, int width, int height, int x, int y) override;
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override;
    void CloseAd(const std::string& adName) override;
    bool IsAdReady(const std::string& adName) override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
    std::string GetAdPositionParam(const std::string& adName, const std::string& param) override;
    bool IsAdTypeExist(const std::string& adType) override;
    int GetVideoLimitOpenNum() override;
    std::string GetNativeData(const std::string& posName) override;
    void ShowMsgAD(const std::string& posName, const std::string& rectInfo) override;
    void CloseMSGAD(const std::string& posName) override;
    void SetHideAdFlag(bool isHide) override;
    bool GetHideAdFlag() override;
    void OpenAutoPos(const std::string& pos) override;
    void CloseAutoPos(const std::string& pos) override;
    int GetBannerHeight(const std::string& pos) override;
};

}  // namespace Kp
