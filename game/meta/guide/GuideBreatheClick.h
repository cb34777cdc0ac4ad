#pragma once
#include "game/meta/guide/GuideBase.h"

// The target breathes (scales up and back) until tapped or `Time` runs out.
class GuideBreatheClick : public GuideBase {
public:
    engine::Ref<engine::Node> target;

    ~GuideBreatheClick() override;
    void OnExcute() override;
    void OnComplete() override;

private:
    void StopBreathing();
};
