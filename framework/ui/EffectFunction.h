#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/AnimationEventReceiver.h"

// On the home screen's animated root: its clips' events finish the opening
// of the home screen and the hand-over to and back from the photo screens.
class EffectFunction : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The game's DressData.isOpenDressCut flag (the photo screen came from
    // the dressing screen); unset reads as false.
    static inline std::function<bool&()> isOpenDressCut;

    EffectFunction();

    void OpenMainCallBack();
    void CloseMainCallBack();
    void OpenCutCallBack();
    void CloseCutCallBack();

private:
    void HideMask();
    static bool OpenDressCut();
};
