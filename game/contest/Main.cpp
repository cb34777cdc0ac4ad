/*
 * Runs the home screen: the dressed character, the pet, the guides and the ways to the other
 * screens. Inited binds the view, wires the buttons, builds the character and pet, and then adds
 * the event listeners that keep the screen current; Destroy undoes this. The character and the
 * action items live in MainData, not in the panel. MainData's MainClickShow is the gate for
 * touches on the character: a speech bubble lowers it, and a timer or tween raises it again. Guide
 * hints and their saved progress go through OpenGuide.
 */
#include "game/contest/Main.h"

#include <algorithm>

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "framework/tables/TableTools.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Timer.h"
#include "framework/utils/Tools.h"
#include "framework/utils/Saturating.h"
#include "game/contest/MainData.h"
#include "game/contest/PKData.h"
#include "game/contest/PanelLinks.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DailyDataManager.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/photo/ActionItem.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetItem.h"
#include "game/meta/PetManager.h"
#include "game/meta/RewardType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ParticleSystem.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/facade/HexloData.h"
#include "sdk/facade/HexloSDKControl.h"

// Other code opens, closes and replaces the panel by this name, for example the contest
// invitation's Close("Main").
QUEN_REGISTER_PANEL(Main, "Main");

namespace {

constexpr float kBubbleFirstSeconds = 1.5f;
constexpr float kActionBanSeconds = 0.5f;
constexpr float kDressBubbleSeconds = 10.f;
constexpr int kGreetingText = 10080;
constexpr int kKeyQ = 'q';
// The most emoji places a bubble fills, even when its node has more children.
constexpr size_t kEmojiSlots = 5;

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* n = node.get()) n->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, int languageId) {
    if (engine::Text* t = text.get()) t->SetText(TZ::Tools::GetLanguage(languageId));
}

MainData& Data() { return MainData::GetInstance(); }

// The statistics of a dressing or contest start: how many of its kind so far.
void SendGameStart(const std::string& game, int count) {
    HexloSDKControl& sdk = HexloSDKControl::Instance();
    // The callers raise the stored count before they pass it, so the level sent includes the start
    // being reported.
    sdk.TJCustomEvent("self_Start", {{"game", game}, {"level", std::to_string(count)}, {"time", "1"}});
    sdk.StartLevel(game);
}

}  // namespace

void Main::OnInit() {
    PanelPath = AssetPath::MainPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = true;
}

// Must run before anything else in Inited that uses a view part. The paths follow the node names
// of the view, and the code below tests each reference before using it, so a part that is not
// found switches off its own feature and not the screen.
void Main::Bind() {
    engine::Node* view = panelTransform.get();
    bg = ViewParts::At<engine::Image>(view, "bg");
    GuideClick = ViewParts::At<engine::Node>(view, "mb/click");
    growthPoint = ViewParts::At<engine::Node>(view, "middle/growBtn/Point");
    dialogBan = ViewParts::At<engine::Node>(view, "ClickBan/dialog");
    dresslight = ViewParts::At<engine::Node>(view, "down/dressBtn/effect");
    pklight = ViewParts::At<engine::Node>(view, "down/pkBtn/effect");
    growlight = ViewParts::At<engine::Node>(view, "middle/growBtn/effect");
    mask = ViewParts::At<engine::Node>(view, "Mask");
    Emoji = ViewParts::At<engine::Node>(view, "ClickBan/dialog/Emoji");
    actionHand = ViewParts::At<engine::Node>(view, "middle/actionBtn/hand");
    bodyHand = ViewParts::At<engine::Node>(view, "ClickBan/hand");
    bodyPanel = ViewParts::At<engine::Node>(view, "BodyPanel");
    dressBtn = ViewParts::At<engine::Button>(view, "down/dressBtn");
    pkBtn = ViewParts::At<engine::Button>(view, "down/pkBtn");
    actionBtn = ViewParts::At<engine::Button>(view, "middle/actionBtn");
    signBtn = ViewParts::At<engine::Button>(view, "middle/signBtn");
    growBtn = ViewParts::At<engine::Button>(view, "middle/growBtn");
    bodyBtn = ViewParts::At<engine::Button>(view, "ClickBan/bodyBtn");
    guideheartBtn = ViewParts::At<engine::Button>(view, "mb/heartBtn");
    dressText = ViewParts::At<engine::Text>(view, "down/dressBtn/Text");
    pkText = ViewParts::At<engine::Text>(view, "down/pkBtn/Text");
    actionText = ViewParts::At<engine::Text>(view, "middle/actionBtn/Text");
    signBtnText = ViewParts::At<engine::Text>(view, "middle/signBtn/Text");
    growText = ViewParts::At<engine::Text>(view, "middle/growBtn/Text");
    dialogText = ViewParts::At<engine::Text>(view, "ClickBan/dialog/Text");
    actionScroll = ViewParts::At<engine::ScrollRect>(view, "middle/actionBan");
    mb = ViewParts::At<engine::Node>(view, "mb");
    PetPoint = ViewParts::At<engine::Node>(view, "PetPoint");
    LuckyWheelBtn = ViewParts::At<engine::Button>(view, "middle/WheelBtn");
    chatTipBtn = ViewParts::At<engine::Button>(view, "ChatTipBtn");
    chatTipIphoneRect = ViewParts::At<engine::Node>(view, "ChatTipBtn/phone");
    chatTipCg = ViewParts::At<engine::CanvasGroup>(view, "ChatTipBtn");
}

// The order matters: the action template is loaded before AddActionItems, Bind comes before
// WireButtons, and the character is created before InitMainBody dresses it.
void Main::Inited() {
    TZ::PanelBase::Inited();
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) actionItem = loader->LoadPrefab(AssetPath::ActionItem);
    Bind();
    if (engine::Button* chat = chatTipBtn.get()) chat->node()->SetActive(false);
    WireButtons();

    if (engine::Node* body = bodyPanel.get()) {
        Data().MainRole = SpineItem::Create("10001", body, true, true);
        // Tall phones: the character moves down and grows with the screen.
        GardenTools::Instance().PhoneAdaptation(body, 1, {0, -550}, true);
    }
    // A pet chosen before home opened is shown here; the ChoosePet listener below covers only
    // later choices.
    if (const auto& pet = PetManager::GetInstance().Pet) ShowPet(*pet);
    InitMainBody();
    InitText();
    InitMainPoint();
    AddActionItems();

    // Each listener added here has its RemoveListener in Destroy; a new one needs both, or the
    // event would call a destroyed panel.
    TZ::EventCenter::AddListener(EventType::InitMainData, this, &Main::InitMainData);
    TZ::EventCenter::AddListener(EventType::OpenMainUI, this, &Main::OpenMainUI);
    TZ::EventCenter::AddListener(EventType::UpdateRedPoint, this, &Main::InitMainPoint);
    TZ::EventCenter::AddListener(EventType::UpdateLanguageText, this, &Main::InitText);
    TZ::EventCenter::AddListener(EventType::CloseGuide, this, &Main::CloseGuide);
    TZ::EventCenter::AddListener(EventType::ContinueGuide, this, &Main::ContinueGuide);
    TZ::EventCenter::AddListener(EventType::ChoosePet, this, &Main::OnChoosePet);
    TZ::EventCenter::AddListener(EventType::GuideAllComplete, this, &Main::CheckPopSignPanel);
    MusicManager::Instance().PlayMusic("DressMusic", true);
}

void Main::WireButtons() {
    auto wire = [](const engine::Ref<engine::Button>& button, auto fn) {
        // The listeners capture this panel, and a button that was not found is passed over.
        if (engine::Button* b = button.get()) b->onClick.AddListener(fn);
    };
    wire(dressBtn, [this] { OpenDressPanel(); });
    wire(pkBtn, [this] { OpenPKDressPanel(); });
    wire(signBtn, [this] { OpenSginPanel(); });
    wire(actionBtn, [this] { OpenActionBan(); });
    // The photo-mode switch.
    wire(ViewParts::At<engine::Button>(panelTransform.get(), "middle/cutBtn"), [this] { OpenCutPanel(); });
    wire(growBtn, [this] { OpenGrowthPanel(); });
    wire(guideheartBtn, [this] { OpenGrowthPanel(); });
    wire(bodyBtn, [this] { PlayMainAni(); });
    wire(LuckyWheelBtn, [this] { OnLuckyWheelBtnClick(); });
    ShowPetBtn();
    if (engine::Node* pet = panelTransform->Find("middle/petBtn"))
        if (auto* b = pet->GetComponent<engine::Button>()) b->onClick.AddListener([] { PetManager::GetInstance().ChoosePet(); });
}

void Main::ShowPetBtn() {
    // With one pet there is nothing to choose, so the button appears from the second pet on.
    if (engine::Node* pet = panelTransform->Find("middle/petBtn")) pet->SetActive(PetManager::GetInstance().PetList.size() > 1);
}

// The items go to MainData's list, which outlives the panel. Destroy clears it; otherwise each
// return home would add four more to the old ones.
void Main::AddActionItems() {
    engine::ScrollRect* scroll = actionScroll.get();
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!actionItem || !content) {
        engine::LogInfo("Main: no action item template");
        return;
    }
    for (int i = 1; i <= 4; ++i)
        if (engine::Node* cell = engine::Instantiate(*actionItem, content))
            Data().ActionList.push_back(std::make_shared<ActionItem>(cell, "interactive" + std::to_string(i), ActionItemType::Main));
}

void Main::InitMainBody() {
    SpineItem* role = Data().MainRole.get();
    if (!role) return;
    const int worksID = Data().Orvik_MainData.worksID;
    auto& works = WorksData::GetInstance().OrvikDataDic;
    auto saved = works.find(worksID);
    // A negative id, or one whose saved work no longer exists, falls back to the default look.
    if (worksID < 0 || saved == works.end()) Data().InitDefauleBodyData(*role);
    else Data().InitDefauleBodyData(saved->second, *role);

    // The flag is kept in MainData, so a home screen that is built again does not greet a second
    // time while it stays false.
    if (!Data().DialogFirstShow) return;
    Data().MainClickShow = false;
    Data().DialogFirstShow = false;
    if (engine::Node* bubble = dialogBan.get()) bubble->SetLocalScale({1, 1, 1});
    ShowBubbleText(TZ::Tools::GetLanguage(kGreetingText));
    engine::Ref<engine::Node> bubble = dialogBan;
    // The timer may end after the panel is gone, so it holds a reference to the bubble and not
    // this panel. The gate is raised even when the bubble no longer exists, or touches on the
    // character would stay blocked.
    Timer::SetTimeout(kBubbleFirstSeconds, [bubble] {
        MainData::GetInstance().MainClickShow = true;
        if (engine::Node* b = bubble.get()) b->SetActive(false);
    });
}

// Also runs on UpdateLanguageText, so it has to stay repeatable and only set texts.
void Main::InitText() {
    SetText(dressText, 10006);
    SetText(pkText, 10005);
    SetText(actionText, 10003);
    SetText(signBtnText, 13001);
    SetText(growText, 10001);
    ViewParts::RefreshLanguageTexts(panelTransform.get());
}

void Main::InitMainPoint() { SetActive(growthPoint, GrowthData::GetInstance().GetGrowthReward()); }

void Main::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    Data().StartMainTimeUp();
    if (auto* animator = panelTransform->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    HexloSDKControl::Instance().ShowBanner();
    // Also called on GuideAllComplete, so the sign-in panel can come up either on returning home
    // or when the last guide ends.
    CheckPopSignPanel();
    if (!para.empty()) {
        // The pointer form of any_cast gives null when the parameter is of another type and does
        // not throw, so callers may pass other values; a plain const char* does not match either.
        const auto* first = std::any_cast<std::string>(&para.front());
        if (first && *first == "DressCutPanel") DressData::GetInstance().isOpenDressCut = true;
    }
    // The flag can also have been set elsewhere before this show; it is read here but not cleared.
    if (DressData::GetInstance().isOpenDressCut) OpenCutPanel();
}

void Main::OnShowed() {
    if (engine::Node* ani = panelTransform->Find("BodyPanel/BodyAni")) {
        // Moved behind its siblings in order, so that it is drawn over them.
        ani->SetAsLastSibling();
        ani->SetActive(true);
        for (const char* path : {"Ani1/star_line", "Ani1/star_line/dot"})
            if (engine::Node* n = ani->Find(path))
                if (auto* particles = n->GetComponent<engine::ParticleSystem>()) {
                    // Clearing first removes particles left from an earlier show, so the effect
                    // starts from nothing.
                    particles->Clear();
                    particles->Play();
                }
        if (engine::Node* line = ani->Find("Ani1/star_line"))
            if (auto* animator = line->GetComponent<engine::Animator>()) animator->Play("star_line1");
    }
    ChangeMainBg();
}

void Main::InitMainData() {
    // Each call checks for itself whether its hint is due, so all three can be tried on every
    // event.
    OpenGuide(GuideType::RewardSuit, GuideType::RewardSuit, true);
    OpenGuide(GuideType::RewardSuit, GuideType::ClickActionBtn, true);
    OpenGuide(GuideType::ClickAction1, GuideType::ClickMainBody, true);

    // Contest winnings fly in from the contest button and roll up the counts.
    engine::Node* view = panelTransform.get();
    engine::Button* pk = pkBtn.get();
    // Only the winnings need the view and the contest button; the guides above are handled without
    // them.
    if (!view || !pk) return;
    CurrencyData& currency = CurrencyData::GetInstance();
    GardenTools& tools = GardenTools::Instance();
    // Handles one currency: icons fly from the contest button to its icon, and its count rolls
    // through the steps. Either part is left out when its node is missing; without the count's
    // text, the callback that calls UpdateCurrencyForAni is not handed over at all.
    auto fly = [&](bool waiting, const char* icon, const char* count, int type, bool win, const std::vector<int>& steps, int from) {
        if (!waiting) return;
        engine::Node* target = view->Find(icon);
        engine::Node* text = view->Find(count);
        if (target) tools.PlayCurrcyEffect(target, pk->node()->position(), type, win);
        if (auto* t = text ? text->GetComponent<engine::Text>() : nullptr)
            tools.PlayTextRoll(t, steps, 0.1f, from, [] { CurrencyData::GetInstance().UpdateCurrencyForAni(); });
    };
    fly(currency.isAddGold, "top/goldBtn/Image", "top/goldBtn/Text", 0, currency.isWin, currency.addGoldList, currency.goldNum);
    fly(currency.isAddHeart, "top/heartBtn/Image", "top/heartBtn/Text", 1, true, currency.addHeartList, currency.heartNum);
}

void Main::OpenMainUI() {
    SetActive(mask, true);
    ChangeMainBg();
    if (SpineItem* role = Data().MainRole.get()) SpineManager::GetInstance().PlayAnimationIdle(*role);
    PlayPanelState("main");
}

void Main::PlayPanelState(const std::string& state) {
    if (auto* animator = panelTransform->GetComponent<engine::Animator>()) {
        // Switched on first, because a disabled animator would not play the state.
        animator->SetEnabled(true);
        animator->Play(state);
    }
}

void Main::OpenDressPanel() {
    // Tested before anything is counted or started, so a refused opening leaves the counts and
    // timers as they were.
    if (!PanelLinks::IsBuilt("DressPanel")) {
        engine::LogWarning("Main: the dressing screen is not part of this build yet");
        return;
    }
    GameData::GetInstance().OpenDressNum(1);
    DressData::GetInstance().StartDressTimeUp();
    PanelLinks::Replace("Main", "DressPanel", {OpenDressType::Dress});
    // Main has just been replaced, so the lines from here on use no member of the panel. The
    // saturating add keeps the count at its limit where a plain one would overflow.
    HexloData::SetPlayGameType1Count(SaturatingAdd(HexloData::PlayGameType1Count(), 1));
    SendGameStart("dressup", HexloData::PlayGameType1Count());
}

void Main::OpenPKDressPanel() {
    if (!PanelLinks::IsBuilt("ThemePanel")) {
        engine::LogWarning("Main: the contest is not part of this build yet");
        return;
    }
    GameData::GetInstance().OpenPKNum(1);
    // The order is that of OpenDressPanel: count and timer first, then the change of screen, then
    // the statistics.
    PKData::GetInstance().StartPKTimeUp();
    PanelLinks::Replace("Main", "ThemePanel");
    HexloData::SetPlayGameType2Count(SaturatingAdd(HexloData::PlayGameType2Count(), 1));
    SendGameStart("playkilling", HexloData::PlayGameType2Count());
}

void Main::OpenSginPanel() {
    // The day's mark is set only when the panel really opened; after a failure the next check may
    // try again. Opening it by the button sets the mark as well, which holds back the automatic
    // one.
    if (!PanelLinks::Open("SginPanel", {true})) return;
    DailyDataManager& daily = DailyDataManager::GetInstance();
    daily.DailyData.SignShowed = true;
    daily.Save();
}

void Main::CheckPopSignPanel() {
    if (!GuideManager::GetInstance().CheckGuideAllComplete()) return;
    // Seven or more entries in the list mean that the panel no longer comes up by itself.
    if (TZ::SettingsStore::Instance().GetIntList("ReceiveData").size() > 6) return;
    if (DailyDataManager::GetInstance().DailyData.SignShowed) return;
    const GameData& game = GameData::GetInstance();
    // The player has to finish a game first: a contest when OnlineABType is 3, a dressing
    // otherwise.
    if (!(game.OnlineABType == 3 ? game.isCompletePK : game.isCompleteDress)) return;
    OpenSginPanel();
}

void Main::OpenActionBan() {
    // While the list is still folding or unfolding, isShowActionBan is false and presses are
    // ignored, so two tweens never work on its scale at once.
    if (!isShowActionBan) return;
    engine::ScrollRect* scroll = actionScroll.get();
    if (!scroll) return;
    // Lowered only once the scroll is known to exist, since the tween's end is what raises it
    // again.
    isShowActionBan = false;
    isOpenAction = !isOpenAction;
    engine::Ref<engine::Component> self(this);
    // The reference is tested before the member is written, as the tween can end after the panel
    // was destroyed.
    auto done = [this, self] {
        if (self.get()) isShowActionBan = true;
    };
    tween::DOScaleY(scroll->node(), isOpenAction ? 1.f : 0.f, kActionBanSeconds)->OnComplete(done);
    if (!isOpenAction) return;
    // Opening the list is what the button's hint asked for, so the hand is hidden and the guide
    // saved as done.
    OpenGuide(GuideType::RewardSuit, GuideType::ClickActionBtn, false, true);
    // Until the ClickAction1 guide has been shown, each item gets the chance to set up its own
    // hint.
    if (!GuideData::GetInstance().GetShowGuide(GuideType::ClickAction1))
        for (auto& item : Data().ActionList) item->InitGuide();
}

void Main::OpenGrowthPanel() { PanelLinks::Replace("Main", "GrowthPanel"); }

void Main::OnLuckyWheelBtnClick() { PanelLinks::Open("LuckyWheelPanel"); }

// Answers a touch on the character. In "stand" there is no action to play, only a sound; any other
// name plays that action and marks the body guide as done. Both ways end in a spoken line, which
// closes the gate until its bubble is gone.
void Main::PlayMainAni() {
    MainData& data = Data();
    if (!data.MainClickShow) return;
    if (data.MainActionName == "stand") {
        MusicManager::Instance().PlaySound("BodyClick");
    } else {
        OpenGuide(GuideType::ClickAction1, GuideType::ClickMainBody, false, true);
        // The action starts before its line, so the line lasts as long as
        // this action (not the one before it: a run's first line would flash by).
        if (SpineItem* role = data.MainRole.get()) SpineManager::GetInstance().PlayAnimationWithIdle(*role, data.MainActionName);
    }
    OpenMainDialog();
}

// Text and emoji share one bubble, so showing text has to switch the emoji off; OpenDressDialog
// does the opposite for an emoji line.
void Main::ShowBubbleText(const std::string& text) {
    if (engine::Text* t = dialogText.get()) {
        t->SetText(text);
        t->node()->SetActive(true);
    }
    SetActive(Emoji, false);
    SetActive(dialogBan, true);
}

void Main::HideBubble() { SetActive(dialogBan, false); }

void Main::OpenMainDialog() {
    MainData& data = Data();
    data.MainClickShow = false;
    const ConversationJsonObject* row = data.GetConversationData(data.MainActionName);
    // A row may list several text ids, of which one is picked at random; with no row or an empty
    // list the bubble opens with empty text and still closes normally.
    const std::vector<std::string> lines = row ? IdList::Split(row->languageID) : std::vector<std::string>{};
    std::string text;
    if (!lines.empty()) {
        const std::string& pick = lines[engine::Random::Get().Range(0, static_cast<int>(lines.size()))];
        text = TZ::Tools::GetLanguage(std::atoi(pick.c_str()));
    }
    ShowBubbleText(text);
    // The bubble lasts 0.2 seconds longer than the action: an aniTime of 1.8 gives 2 seconds, and
    // a missing character just 0.2.
    const float seconds = (data.MainRole ? data.MainRole->aniTime : 0.f) + 0.2f;
    engine::Ref<engine::Node> bubble = dialogBan;
    auto finish = [bubble] {
        MainData::GetInstance().MainClickShow = true;
        if (engine::Node* b = bubble.get()) b->SetActive(false);
    };
    // The tween serves as the bubble's clock. Without a bubble there is no tween to wait for, so
    // finish runs at once and the gate does not stay closed.
    if (engine::Node* b = bubble.get()) tween::DOScaleX(b, 1, seconds)->OnComplete(finish);
    else finish();
}

// Comments on the finished dressing in the bubble, as text or as emoji; contests and dressings
// without a recommendation row get no comment.
void Main::OpenDressDialog() {
    DressData& dress = DressData::GetInstance();
    if (dress.DressFuncType == OpenDressType::PK || !dress.RecommendData) return;
    Data().MainClickShow = false;
    const DressDialogueJsonObject& row = *dress.RecommendData;
    int key = row.dialogueD;
    // At 0.5 or more the line is dialogueF, between 0 and 0.5 dialogueE, and at 0 dialogueD stays:
    // a Completeness of 0.3 picks dialogueE.
    if (dress.Completeness >= 0.5f) key = row.dialogueF;
    else if (dress.Completeness > 0) key = row.dialogueE;

    // Keys below 100 are ids in the emoji table, and the rest are language ids: 12 would be looked
    // up as emoji, 12001 as text.
    if (key < 100) {
        if (engine::Text* t = dialogText.get()) {
            t->SetText("");
            t->node()->SetActive(false);
        }
        const DressDialogueEmojiJsonObject* emojiRow = TableTools::GetInstance().getDataByID(key, dress.DressDialogueEmojiDic);
        const std::vector<std::string> names = emojiRow ? IdList::Split(emojiRow->param1) : std::vector<std::string>{};
        if (engine::Node* emoji = Emoji.get()) {
            emoji->SetActive(true);
            for (size_t i = 0; i < std::min(kEmojiSlots, emoji->childCount()); ++i) {
                engine::Node* slot = emoji->child(i);
                // Places beyond the list are switched off, as they may still show an earlier
                // comment: with two names, places 0 and 1 are on and the others off.
                slot->SetActive(i < names.size());
                if (i < names.size())
                    if (auto* image = slot->GetComponent<engine::Image>())
                        image->SetSprite(engine::Resources::Get().LoadSprite("Emoji/" + names[i]));
            }
        }
    } else {
        engine::LogInfo("OpenDressDialog:" + std::to_string(key));
        if (engine::Text* t = dialogText.get()) {
            t->SetText(TZ::Tools::GetLanguage(key));
            t->node()->SetActive(true);
        }
        SetActive(Emoji, false);
    }
    engine::Node* bubble = dialogBan.get();
    if (!bubble) return;
    bubble->SetActive(true);
    // Touches are answered again after 0.3 seconds, long before the bubble itself is hidden by the
    // timer below.
    tween::DOScaleX(bubble, 1, 0.3f)->OnComplete([] { MainData::GetInstance().MainClickShow = true; });
    engine::Ref<engine::Node> held(bubble);
    Timer::SetTimeout(kDressBubbleSeconds, [held] {
        if (engine::Node* b = held.get()) b->SetActive(false);
    });
}

// Clears home for the photo mode: the bubble, the touch area of the character and the action list
// go before the view plays its way out.
void Main::OpenCutPanel() {
    HideBubble();
    if (engine::Button* body = bodyBtn.get()) body->node()->SetActive(false);
    isOpenAction = false;
    if (engine::ScrollRect* scroll = actionScroll.get()) {
        engine::Vec3 s = scroll->node()->localScale();
        // Folded at once without a tween, keeping the other two scales. It matches isOpenAction =
        // false, so the next press of the action button unfolds the list.
        scroll->node()->SetLocalScale({s.x, 0, s.z});
    }
    PlayPanelState("mainBack");
}

void Main::ChangeMainBg() { ShowBg(Data().bgID()); }

void Main::ShowBg(int id) {
    engine::Image* image = bg.get();
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!image || !loader) return;
    // The background's id is also its asset name; when it cannot be loaded, the old picture stays.
    if (auto sprite = loader->GetABAsset<engine::Sprite>(std::to_string(id))) image->SetSprite(sprite);
}

void Main::Update() {
    // The dressing feedback on a key, for checking its lines: debug builds only.
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    if (launcher && launcher->isGM && engine::Runtime::Current().input().GetKeyDown(kKeyQ)) OpenDressDialog();
}

// Shows or hides the hint of one guide step and, with isSave, records the step as done. oldType is
// the step that must have been shown before; only the two hand hints look at it. Callers show with
// isShow true when a step may be due, and hide and save together when the player has done it.
void Main::OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave) {
    const GuideData& guides = GuideData::GetInstance();
    const bool allDone = GuideManager::GetInstance().CheckGuideAllComplete();
    // Read before the save at the end, so a call that hides and saves still finds the step fresh
    // and takes its hint away.
    const bool fresh = !guides.GetShowGuide(Type);
    switch (Type) {
        case GuideType::RewardSuit:
            if (fresh && allDone) SetActive(growlight, isShow);
            break;
        case GuideType::ClickActionBtn:
        case GuideType::ClickMainBody: {
            // The hand appears only when this step is new and the one before it is done: the hint
            // on the character waits for ClickAction1.
            if (!fresh || !guides.GetShowGuide(oldType)) break;
            const bool body = Type == GuideType::ClickMainBody;
            engine::Node* hand = (body ? bodyHand : actionHand).get();
            if (isShow) GuideHandAnim(hand, body ? 150.f : -60.f);
            else StopGuideHandAnim(hand);
            break;
        }
        case GuideType::ClickPet:
            if (allDone && fresh && isShow && PetItem) PetItem->GuideClickPet();
            break;
        default:
            break;
    }
    if (isSave) GuideData::GetInstance().SaveGuideType(Type);
}

void Main::ContinueGuide(GuideType type) {
    if (type == GuideType::ClickMainBody) OpenGuide(GuideType::ClickAction1, GuideType::ClickMainBody, true);
    if (type == GuideType::ClickActionBtn) {
        // The growth step is over, so its light goes off before the hand points to the action
        // button.
        SetActive(growlight, false);
        OpenGuide(GuideType::RewardSuit, GuideType::ClickActionBtn, true);
    }
}

void Main::ShowPet(const PetEntity& pet) {
    engine::Node* point = PetPoint.get();
    if (!point) return;
    // The leading colons are needed because the member PetItem hides the class of the same name.
    PetItem = ::PetItem::Create(point, pet.Data, true, true, true);
    // Comes after the creation, because the ClickPet hint is played by the pet item itself.
    OpenGuide(GuideType::ClickPet, GuideType::ClickPet, true);
}

// May be called with no pet; both a new choice and Destroy rely on that.
void Main::RemovePet() {
    if (PetItem) PetItem->OnDestroy();
    PetItem.reset();
}

void Main::OnChoosePet(const std::shared_ptr<PetEntity>& pet) {
    // The old pet goes first, so two never stand at the same point; a null choice leaves the place
    // empty.
    RemovePet();
    if (pet) ShowPet(*pet);
    // A pet won while home is open may be the second one.
    ShowPetBtn();
}

// Moves the hand up and down around startPos until it is stopped. From -60 it goes to -90, -60,
// -30 and back to -60 in 0.8 seconds; as a round ends where it began, the endless loop has no
// jump. Only the height is set, and the horizontal place is kept.
void Main::GuideHandAnim(engine::Node* hand, float startPos) {
    if (!hand) return;
    // An endless sequence does not stop by itself, so the earlier one is killed before handSeq is
    // overwritten.
    StopGuideHandAnim(hand);
    hand->SetActive(true);
    engine::Vec2 p = hand->anchoredPosition();
    p.y = startPos;
    hand->SetAnchoredPosition(p);
    handSeq = tween::Sequence::Create();
    handSeq->Append(tween::DOAnchorPosY(hand, startPos - 30, 0.2f))
        ->Append(tween::DOAnchorPosY(hand, startPos, 0.2f))
        ->Append(tween::DOAnchorPosY(hand, startPos + 30, 0.2f))
        ->Append(tween::DOAnchorPosY(hand, startPos, 0.2f))
        ->SetLoops(-1);
}

void Main::StopGuideHandAnim(engine::Node* hand) {
    // Both hands share this one sequence, so it is killed even when no hand is passed.
    if (handSeq) handSeq->Kill();
    handSeq.reset();
    if (hand) hand->SetActive(false);
}

void Main::CloseGuide() {
    if (engine::Button* heart = guideheartBtn.get()) heart->node()->SetActive(false);
    SetActive(mb, false);
}

void Main::RewardSuitForIOSCN() {
    GameData& game = GameData::GetInstance();
    if (!game.isShowPVXReward) return;
    // The flag is cleared and saved before the gift is handed out, so a second call gives nothing.
    game.isShowPVXReward = false;
    TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_isShowPVXReward", false);
    DressData& dress = DressData::GetInstance();
    const std::string gift = dress.GlobalParam("special_gift");
    for (int id : IdList::ParseInts(gift)) {
        // Each id in the list is unlocked and also marked as new; the unsplit text goes to the
        // reward panel below.
        dress.SaveUnlockDressItem(id);
        dress.SaveDressNewID(id);
    }
    TZ::PanelController::Instance().Open("RewardPanel", {RewardType::DressArr, gift});
}

void Main::PlayGuideAni(engine::Button* btn) {
    engine::Node* click = GuideClick.get();
    if (!btn || !click) return;
    // Only one light runs at a time, and the old loop would otherwise keep moving the same node.
    if (LightTween) LightTween->Kill();
    LightTween = tween::Sequence::Create();
    engine::Ref<engine::Node> light(click);
    // One round takes two seconds: the light returns to its parent's origin, is shown, travels to
    // the button and is hidden, so from the second round on its way back is not seen. The button's
    // position is read once, when the sequence is built.
    LightTween->Append(tween::DOLocalMove(click, {0, 0, 0}, 1))
        ->AppendCallback([light] { if (auto* n = light.get()) n->SetActive(true); })
        ->Append(tween::DOMove(click, btn->node()->position(), 1)->SetEase(tween::Ease::Flash))
        ->AppendCallback([light] { if (auto* n = light.get()) n->SetActive(false); })
        ->SetLoops(-1);
}

void Main::ChatTipShow() {
    engine::Button* chat = chatTipBtn.get();
    engine::CanvasGroup* group = chatTipCg.get();
    // All three parts are needed; if one is missing, the tip stays hidden as Inited left it.
    if (!chat || !group || !chatTipIphoneRect.get()) return;
    chat->node()->SetActive(true);
    tween::DOScale(chat->node(), 1, 0.3f);
    // The callback holds references of its own, since the panel may be gone when the fade ends.
    // The tip takes touches only from then on, not while it is still fading in.
    tween::DOFade(group, 1, 0.3f)->OnComplete([fading = chatTipCg, phoneRef = chatTipIphoneRect] {
        engine::CanvasGroup* cg = fading.get();
        engine::Node* phone = phoneRef.get();
        if (!cg || !phone) return;
        cg->alpha = 1;
        cg->interactable = true;
        cg->blocksRaycasts = true;
        auto seq = tween::Sequence::Create();
        // The phone pulses for 0.6 seconds and rests for 2, so a round lasts 2.6 seconds.
        seq->Append(tween::DOScale(phone, 0.8f, 0.2f))
            ->Append(tween::DOScale(phone, 1.f, 0.1f))
            ->Append(tween::DOScale(phone, 1.1f, 0.2f))
            ->Append(tween::DOScale(phone, 1.f, 0.1f))
            ->AppendInterval(2)
            ->SetLoops(-1);
    });
}

void Main::Destroy(TZ::PanelBase* panel, const std::string& name) {
    MainData& data = Data();
    // MainData outlives the panel, so the character and the items standing in this view are let go
    // here, before the base class destroys it.
    data.MainRole.reset();
    data.ActionList.clear();
    data.StopMainTimeUp();
    // Coming back home, the character must answer touches again.
    data.MainClickShow = true;
    // Passing the action hand is enough to end the movement of either one, because they share
    // handSeq.
    StopGuideHandAnim(actionHand.get());
    TZ::EventCenter::RemoveListener(EventType::InitMainData, this, &Main::InitMainData);
    TZ::EventCenter::RemoveListener(EventType::OpenMainUI, this, &Main::OpenMainUI);
    TZ::EventCenter::RemoveListener(EventType::UpdateRedPoint, this, &Main::InitMainPoint);
    TZ::EventCenter::RemoveListener(EventType::UpdateLanguageText, this, &Main::InitText);
    TZ::EventCenter::RemoveListener(EventType::CloseGuide, this, &Main::CloseGuide);
    TZ::EventCenter::RemoveListener(EventType::ContinueGuide, this, &Main::ContinueGuide);
    TZ::EventCenter::RemoveListener(EventType::ChoosePet, this, &Main::OnChoosePet);
    TZ::EventCenter::RemoveListener(EventType::GuideAllComplete, this, &Main::CheckPopSignPanel);
    // The light's loop has no end of its own and must not run on after the screen.
    if (LightTween) LightTween->Kill();
    RemovePet();
    TZ::PanelBase::Destroy(panel, name);
}
