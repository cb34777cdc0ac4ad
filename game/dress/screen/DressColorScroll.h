#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

// The hair-colour strip of the dressing screen ("ColorScroll"): one swatch
// per colour row, and the choice of the front or back hair layer to paint.
class DressColorScroll : public engine::Component {
public:
    engine::TemplateData colorItem;
    engine::Ref<engine::Button> frontBtn, backBtn;
    engine::Ref<engine::Text> frontBtnText, backBtnText;
    engine::Ref<engine::Node> frontCheck, backCheck;
    bool isStart = true;
    engine::Color normal = engine::Color::FromBytes(231, 162, 129, 255);
    engine::Color check = engine::Color::FromBytes(255, 255, 255, 255);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CreateColorItem();
    void FrontBtnCallBack();
    void BackBtnCallBack();
    void UpdateDressHairColor(const std::string& colorID);

private:
    void ChooseLayer(int layer);
};
