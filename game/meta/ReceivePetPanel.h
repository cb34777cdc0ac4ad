#pragma once
#include <memory>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

class PetItem;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The received pet greets the player and its gift is described; OK pays the
// pet's extra reward (gold or a dress) through the reward pop-up, once.
// Opened with the pet id; its template path is spelled "ReveivePetPanel".
class ReceivePetPanel : public TZ::PanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ReveivePetPanel";
    int petId = 0;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    // Nullable each: the views under "bg".
    engine::Ref<engine::Node> PetNode;
    engine::Ref<engine::Text> DialogTxt;
    engine::Ref<engine::Text> GiftTxt;
    engine::Ref<engine::Button> SureBtn;
    // Nullable: the pet view while shown.
    std::shared_ptr<PetItem> petItem;

private:
    void OnSure();
};
