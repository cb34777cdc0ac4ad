#pragma once
#include <string>

namespace Kp {

// The advertising platform interface; the defaults serve a platform
// without advertisements (everything ready, nothing shown).
class ADBase {
public:
    virtual ~ADBase() = default;
    virtual void init() {}
    virtual void SetIsShowPcAd(bool /*isShow*/) {}
    virtual void OpenAd(const std::string& /*adName*/) {}
    virtual void OpenAd(const std::string& /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void OpenYsAd(const std::string& /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void CloseAd(const std::string& /*adName*/) {}
    virtual bool IsAdReady(const std::string& /*adName*/) { return true; }
    virtual bool IsAdBeOpenInLevel(const std::string& /*adName*/, int /*level*/) { return true; }
    virtual std::string GetAdPositionParam(const std::string& /*adName*/, const std::string& /*param*/) { return ""; }
    virtual bool IsAdTypeExist(const std::string& /*adType*/) { return true; }
    virtual int GetVideoLimitOpenNum() { return 0; }
    virtual std::string GetNativeData(const std::string& /*posName*/) { return ""; }
    virtual void ShowMsgAD(const std::string& /*posName*/, const std::string& /*rectInfo*/) {}
    virtual void CloseMSGAD(const std::string& /*posName*/) {}
    virtual void SetHideAdFlag(bool /*isHide*/) {}
    virtual bool GetHideAdFlag() { return false; }
    virtual void OpenAutoPos(const std::string& /*pos*/) {}
    virtual void CloseAutoPos(const std::string& /*pos*/) {}
    virtual int GetBannerHeight(const std::string& /*pos*/) { return 0; }
};

}  // namespace Kp
