#pragma once
#include "game/meta/guide/GuideBase.h"

// Only waits for its trigger and its panel; the guidance ends at once.
class GuideBackToPanel : public GuideBase {
public:
    void OnExcute() override { OnComplete(); }
};
