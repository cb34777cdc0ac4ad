#pragma once
#include <string>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}

// A five-star rating prompt; any star closes it, and having seen it is saved.
class PraisePanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Text> titleText, text;
    bool mIsClickStart = false;
    int mCurStarNum = 0;

    int CurStarNum() const { return mCurStarNum + 1; }

    void OnInit() override;
    void Inited() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;
    void onClickStar(int star);
};
