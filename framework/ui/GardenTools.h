#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/panels/ToastTip.h"
#include "framework/panels/ToastType.h"
#include "framework/utils/RepeatTimer.h"
#include "framework/utils/SingleTon.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Material.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Button;
class ContentSizeFitter;
class Node;
class Text;
}  // namespace engine

class CollectCurrcyEffect;

// The UI toolbox every screen shares: the toast queue, a repeated timer,
// window and button tweens, number rolls, the guide hand, the grey
// material, text colours by a saved threshold, tall-screen adaptation, the
// currency fly-in; and device facts, time texts, photo capture and saving,
// MD5 and float parsing. Created on first use, lives for the whole run; main
// thread only. Colour and number-tween entries are kept per text object and
// dropped once their object is destroyed.
class GardenTools : public TZ::SingleTon<GardenTools> {
public:
    enum class TimeFormat { HMS = 0, MS = 1, H = 2, HM = 3 };
    // A language id (with ToastType::LangID) or the text itself (ToastType::Text).
    using ToastPara = std::variant<int, std::string>;
    // The captured picture (nullable: null when the frame could not be read)
    // and whether it reached the gallery.
    using PictureCallBack = std::function<void(engine::TexturePtr picture, bool saved)>;

    struct TextAnim {
        engine::Ref<engine::Text> text;
        tween::TweenPtr tween;
    };
    struct TextColor {
        engine::Ref<engine::Text> text;
        engine::Color color;
    };

    int EffectLen = 2;
    std::vector<std::unique_ptr<CollectCurrcyEffect>> goldEffect;  // 0 gold, 1 hearts
    std::string scrPathName;
    tween::SequencePtr handSeq;
    int intY = -1;
    std::map<const engine::Text*, TextAnim> animDic;
    engine::Color outColor{0.99215686f, 0.37254903f, 0.30588236f, 1};
    std::map<const engine::Text*, TextColor> OldColor;
    engine::MaterialPtr grayMaterial;
    std::string timeString;
    TZ::RepeatTimer tipRepectTween;
    engine::Ref<engine::Node> tipTransform;
    engine::TemplateData tipPreGo;
    std::vector<std::unique_ptr<TZ::ToastTip>> toastTipList;
    std::deque<std::string> toastTipStringList;
    bool canShowNewTip = true;
    int maxTipCount = 6;

    GardenTools();
    ~GardenTools();

    // Toasts start at least 0.4 s apart, in call order; none is dropped.
    void ShowToastTip(TZ::ToastType toastType, const ToastPara& para);
    // `action` at the end of every loop of `intervalTime`; `endAction` after
    // the last of `repeat` loops (-1: endless). Kill the timer to stop it.
    TZ::RepeatTimer RepeatInterval(int repeat, float intervalTime, std::function<void()> action = {},
                                   std::function<void()> endAction = {});
    void RepectTween();

    // Window and button tweens.
    void NormalPanelCloseAnim(engine::Button* btn, engine::Node* transform, std::function<void()> callBack, bool isBg);
    tween::SequencePtr OpenPanelAnimation(engine::Node* panelTransform);
    void PlayNormalStartAni(engine::Button* btn, engine::Node* transform, std::function<void()> callBack);
    void FullScreenCloseAnimation(engine::Text* text, engine::Button* btn, std::function<void()> action);
    void DoDrawerAnim(engine::Node* rectTransform, bool isHorizontal, float endValue, float time,
                      std::function<void()> callBack = {});
    void DoMBAnim(engine::Node* transform, std::function<void()> callBack = {});
    void SetScreenEffect(engine::Node* effectPanel1, engine::Node* effectPanel2);

    // Number rolls.
    tween::SequencePtr PlayTextRoll(engine::Text* text, const std::vector<int>& list, float time, int oldNum,
                                    std::function<void()> callBack = {});
    void TextValueChangeAnim(engine::Text* text, int beforeValue, int afterValue, float animTime, float waitTime);

    // One guide hand moves at a time.
    void GuideHandAnim(engine::Node* panelTransform, float startPos);
    void StopGuideHandAnim(engine::Node* panelTransform);

    // Currency fly-in: `type` 0 gold, 1 hearts; 10 icons for a win, else 5.
    void PlayCurrcyEffect(engine::Node* endTransform, engine::Vec3 startPos, int type, bool isWin);
    void StopCurrcyEffect(int type);

    // Nullable: null when "Material/UIGray" is missing.
    engine::MaterialPtr GetUIGray();
    // False (and the warning colour) while the saved int `dataStr` is below `num`.
    bool ChangeTextColor(engine::Text* text, const std::string& dataStr, int num);
    // Keeps the first colour given for a text.
    void AddOldColor(engine::Text* text, engine::Color color);
    engine::Vec2 GetContentSize(engine::Node* rect, const engine::ContentSizeFitter* contentSizeFitter);
    static float HandleSelfFittingAlongAxis(int axis, engine::Node* rect, const engine::ContentSizeFitter* contentSizeFitter);

    // Tall phones (not tablets): moves down by half the extra height and
    // grows by the height ratio.
    void PhoneAdaptation(engine::Node* transform, float scale, engine::Vec2 pos, bool isScale);
    // 160 up to a 1920-pixel screen height, else 180; read once.
    int IntY();
    void SetTopDistance(engine::Node* transform);

    // Local midnight after today, in seconds since 0001-01-01 local time.
    int64_t GetNextDayTime();
    std::string GetTimeToHMS(int64_t time, TimeFormat format);
    int GetAndroidSDKVersion();
    // True when photos may be written; otherwise asks and answers false.
    bool RequestPermission();
    bool GetCountry();
    int PxTodp(float pxValue);
    float GetBtnsScale();

    // Run on a component: captures `uIRect` at the end of the frame, writes it
    // to the gallery, announces it to the media scanner, then calls back
    // (always, also when the write failed).
    static engine::Routine GetCanvasPicture(engine::Ref<engine::Node> uIRect, PictureCallBack call);
    // Writes an existing picture the same way, then shows the photo-saved
    // toast; `done` (optional) hears whether it was written.
    static engine::Routine SavePicture(engine::TexturePtr texture2D, std::function<void(bool saved)> done = {});

    static std::string GetMD5Hash(const std::string& input);
    static float StringToFloat(float defaultValue, const std::string& stringValue);

private:
    bool FindToastParts();
    bool AddToastView();
    // Nullable: the first pooled toast not showing.
    TZ::ToastTip* IdleToast();
    void ToastStep();
    void ForgetDeadTexts();
    bool MakeCurrcyEffects();
    static double DisplayDensity();
    static engine::Routine WriteToGallery(engine::TexturePtr picture, std::shared_ptr<bool> saved);
};
