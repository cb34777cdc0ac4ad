#pragma once
#include "platform/engine/Component.h"

// The facade's exit dialog: "noBtn" and "Bg/CloseButton" close it, "yesBtn"
// quits; it shows the native advertisement of the first slot.
class MyExitPanel : public engine::Component {
public:
    void Start() override;
    void Close();
};

// The simpler exit dialog: SureClick quits, CancleClick hides it.
class ExitPanel : public engine::Component {
public:
    void SureClick();
    void CancleClick();
};
