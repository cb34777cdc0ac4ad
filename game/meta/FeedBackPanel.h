/*
 * Funnels four category toggles into one private handler: each callback differs only in the number
 * from 1 to 4 it passes on, together with the toggle's new state.
 */
#pragma once
#include <array>
#include <string>

#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

// The feedback form: a category, a message of up to 240 characters and
// optional contacts, sent as a signed record to the maker's event service.
class FeedBackPanel : public TZ::PanelBase {
public:
    static constexpr int kMessageLimit = 240;

    engine::Ref<engine::Text> titleText, adviceText, improveText, complainText, otherText, bugText, pagesText, contactText,
        yesText;
    engine::Ref<engine::InputField> dialogInput, facebookInput, emailInput, phoneInput;
    engine::Ref<engine::Toggle> improveToggle, complainToggle, otherToggle, bugToggle;
    engine::Ref<engine::Button> yesBtn, closeBtn;
    // Starts at 1, the number the improve toggle passes, which is also the default of
    // Message::toggleType in FeedBackPost.h.
    int toggleType = 1;
    std::string Url;
    std::string channel = "Google";

    void OnInit() override;
    void Inited() override;

    // The numbers in these four callbacks must agree with the codes listed beside
    // Message::toggleType; FeedBackPost::Body writes them into the record's type field.
    void ImproveToggleCallBack(bool isOn) { ChooseType(1, isOn); }
    void ComplainToggleCallBack(bool isOn) { ChooseType(2, isOn); }
    void OtherToggleCallBack(bool isOn) { ChooseType(3, isOn); }
    void BugToggleCallBack(bool isOn) { ChooseType(4, isOn); }
    void InitPagesText();
    void SubmitCallBack();
    void SubmitSuccessCallBack(int response, const std::string& payID);
    void CloseBtnCallBack();

private:
    void ChooseType(int type, bool isOn);
    void InitText();
    std::array<engine::Ref<engine::Text>, 4> Labels() const;
    bool sending_ = false;
};
