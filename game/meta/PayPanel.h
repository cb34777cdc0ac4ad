#pragma once
#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

// The shop's purchase tab over an instantiated "Prefabs/Shop/PayPanel": the
// dress bundle, no interstitials, two gold packs and the restore button,
// through the payment controller's provider.
class PayPanel {
public:
    explicit PayPanel(engine::Node* transform);

    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Button> dressBtn, goldBtn1, goldBtn2, restoreBtn, adBanBtn;
    engine::Ref<engine::Text> dressBtnText, goldBtn1Text, goldBtn2Text, adBtnText, restoreBtnText;
    engine::Ref<engine::Text> titleText, goldText1, goldText2, adBanText;

    // Greys the one-time products already bought.
    void InitData();
    void PayDressCallBack();
    void PayADCallBack();
    void PayGold1CallBack();
    void PayGold2CallBack();
    void RestoreCallBack();
    // What a bought one-time product grants, with or without the tab.
    static void Grant(const std::string& payID);

    // A product's price label: its dollar price followed by "$".
    static std::string PriceText(const std::string& productId);
    // A decimal number as the purchase table writes it: "4.99", "1", "24.9".
    static std::string Decimal(float value);

private:
    // The success answer of a one-time product: granted always, the tab
    // greyed while it is there.
    std::function<void(const std::string&)> OneTimeBought();
    void Buy(const std::string& productId, std::function<void(const std::string&)> onSuccess);
};
