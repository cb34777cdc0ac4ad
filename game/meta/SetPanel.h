/*
 * Declares the settings panel, whose Inited binds the view and subscribes to language changes and
 * whose Destroy undoes this, so the two must be changed together.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/panels/PanelBase.h"
#include "game/meta/LanguageItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

// The settings window: music and sound switches, the interface languages,
// the user agreement, the privacy policy and the service e-mail.
class SetPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Button> closeBtn, feedbackBtn, musicBtn, soundBtn, poBtn;
    engine::Ref<engine::Text> titleText, musicText, soundText, termText;
    engine::Ref<engine::Image> musicSpr, soundSpr;
    engine::Ref<engine::ScrollRect> languageScroll;
    engine::TemplateData languageItem;
    // This flag and the next mirror MusicManager: true while the volume in question is above zero.
    bool isMusic = false;
    bool isSound = false;
    // Flipped by each press of the language button, starting from a hidden list.
    bool isShowLanguage = false;
    // Owns the row objects; their nodes belong to the list's content.
    std::vector<std::unique_ptr<LanguageItem>> LanguageList;

    void OnInit() override;
    void Inited() override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void OnMusicCallBack();
    void OnSoundCallBack();
    void InitMusicData();
    void OpenFeedBackPanel();
    void OpenPolicyUrl();
    void OpenLanguagePanel();
    void CloseBtnCallBack();
    void InitText();

private:
    void InitEmail();
};
