/*
 * Runs the dressing screen in its two modes, normal dressing and contest. Inited loads the
 * prefabs, looks up the nodes and subscribes to events; OnShow records the mode in DressData, and
 * InitUI, called from OnShowed, builds tabs, character and grid to match. After that, EventCenter
 * broadcasts refill the grid, resize the character, play effects and open the unlock pop-up. Much
 * of the state sits in singletons such as DressData and DressBodyData, which outlive the panel, so
 * Destroy has to unsubscribe and clear them. Delayed steps hold engine::Ref handles and check them
 * before use.
 */
#include "game/dress/screen/DressPanel.h"

#include <any>

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/screen/DressItem.h"
#include "game/dress/screen/DressItemPool.h"
#include "game/dress/screen/DressItemScroll.h"
#include "game/dress/screen/DressItemVideo.h"
#include "game/dress/screen/DressNeighbours.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/screen/TypeItem.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ParticleSystem.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetTweens.h"

QUEN_REGISTER_PANEL(DressPanel, "DressPanel");

using DressViewTools::Show;

using DressViewTools::At;

namespace {

// Scale and Y belong together: 0.75 goes with -1145 and 1.6 with -2450. Changing one without the
// other shifts the character out of its framing.
constexpr float kRoleSmall = 0.75f;
constexpr float kRoleZoomed = 1.6f;
constexpr float kRoleSmallY = -1145;
constexpr float kRoleZoomedY = -2450;
// The character's size inside the body panel: the whole body fits above the
// grid when small, and the head shows above it when zoomed.
constexpr float kRoleArtScale = 1.6f;

// Categories worn on the head zoom onto the face. Tops are not among them:
// zoomed in, a top sits behind the tab strip.
bool IsHeadCategory(BigEquipType big) {
    switch (big) {
        case BigEquipType::Hair:
        case BigEquipType::Face:
        case BigEquipType::Mouth:
        case BigEquipType::Glasses:
        case BigEquipType::Headacc:
        case BigEquipType::Jewels: return true;
        default: return false;
    }
}

// GrowthData.DressBody: each '#'-separated id on the character.
void DressBody(const std::string& ids, SpineItem& character) {
    for (int id : IdList::ParseInts(ids)) character.WearOn(std::to_string(id));
}

void SetText(engine::Node* root, const char* path, const std::string& text) {
    if (auto* t = At<engine::Text>(root, path)) t->SetText(text);
}

}  // namespace

// Y of the character while the grid is hidden: -1600 up to a height of 1920, then one unit lower
// for every 8 of extra height. A height of 2400 gives -1600 - 480 / 8 = -1660. The division is on
// integers, so 1927 still gives -1600.
int DressPanel::HiddenGridY(int height) { return height > 1920 ? -1600 - (height - 1920) / 8 : -1600; }

void DressPanel::OnInit() {
    PanelPath = AssetPath::DressPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = true;
}

void DressPanel::Inited() {
    TZ::PanelBase::Inited();
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) {
        typeItem = loader->LoadPrefab(AssetPath::TypeItem);
        dressItemScroll = loader->LoadPrefab(AssetPath::DressItemScroll);
        videoBanItem = loader->LoadPrefab(AssetPath::VideoBan);
    }
    engine::Node* view = panelTransform.get();
    // Without a view nothing below runs, listeners included; `listening_` is then not set here,
    // and Destroy goes by that flag.
    if (!view) return;
    ColorScroll = view->Find("ColorScroll");
    mb = view->Find("mb");
    dressmb = view->Find("dressmb");
    bodyAni = view->Find("BodyPanel/BodyAni");
    faceStar = view->Find("BodyPanel/faceStar");
    dialogBan = view->Find("dialog");
    bg = At<engine::Image>(view, "bg");
    pkbg = At<engine::Image>(view, "pkbg");
    pkPro = At<engine::Image>(view, "PlayerPro/pro");
    playerImg = At<engine::Image>(view, "PlayerPro/iconBg/spr");
    bodyPanel = view->Find("BodyPanel");
    ItemPanel = view->Find("ItemPanel");
    TypeScroll = At<engine::ScrollRect>(view, "TypeScroll");
    interGiftForTop = At<engine::Button>(view, "TopFunction/InterGiftBtn");
    interGiftForMiddle = At<engine::Button>(view, "MiddleFunction/InterGiftBtn");

    auto role = SpineItem::Create(ConstClass::DefaultRole, bodyPanel.get(), true, true);
    // The character is shared through SpineManager, where InitPKRole and PlayAniAndSound fetch it
    // again; the panel keeps no pointer to it.
    SpineManager::GetInstance().DressRole = role;
    if (role && role->_SkeletonView) role->_SkeletonView->node()->SetLocalScale({kRoleArtScale, kRoleArtScale, 1});
    if (const auto* color = DressData::GetInstance().GetColorForID(1); color && role) role->BodyColorID(color->SkinColor);

    TZ::EventCenter::AddListener(EventType::UpdateDressGroup, this, &DressPanel::UpdateDressGroup);
    TZ::EventCenter::AddListener(EventType::UpdateDressPanelUI, this, &DressPanel::UpdateDressPanelUI);
    TZ::EventCenter::AddListener(EventType::UpdateDressRoleScale, this, &DressPanel::UpdateRoleScale);
    TZ::EventCenter::AddListener(EventType::OpenDressItemVideoPanel, this, &DressPanel::OpenDressItemVideoPanel);
    TZ::EventCenter::AddListener(EventType::ChangeDressItem, this, &DressPanel::PlayAniAndSound);
    TZ::EventCenter::AddListener(EventType::CheckRecommendDress, this, &DressPanel::CheckRecommendDress);
    listening_ = true;
    // The interstitial-gift buttons of both bars answer nothing.
    for (engine::Button* gift : {interGiftForTop.get(), interGiftForMiddle.get()})
        if (gift) gift->onClick.AddListener([] {});
}

void DressPanel::OnShow(const TZ::PanelParams& para) {
    auto& dress = DressData::GetInstance();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. An empty
    // parameter list means normal dressing without a warning; a parameter of another type means
    // normal dressing with one.
    const auto* mode = para.empty() ? nullptr : std::any_cast<OpenDressType>(&para.front());
    if (!mode && !para.empty()) engine::LogWarning("DressPanel: open parameter is not an OpenDressType; dressing normally");
    // The mode must be stored before the broadcast below and before InitUI, which picks the role
    // setup by it.
    dress.DressFuncType = mode ? *mode : OpenDressType::Dress;
    dress.isSave = true;
    targetDress = 0;
    dress.Completeness = 0;
    TZ::EventCenter::Broadcast(EventType::InitDressOrPKUI);
    TZ::PanelBase::OnShow(para);
}

void DressPanel::OnShowed() { InitUI(); }

void DressPanel::InitUI() {
    auto& dress = DressData::GetInstance();
    // InitDressItem fills the grid from this value, so the screen opens on the skin colours.
    dress.currentOpenGroup = BigEquipType::Body;
    if (engine::Node* content = TypeScroll ? TypeScroll->content() : nullptr; content && typeItem)
        for (const auto& [id, row] : dress.FilePathTableDic)
            if (engine::Node* tab = engine::Instantiate(*typeItem, content, AssetPath::TypeItem)) {
                tab->SetName("TypeItem" + std::to_string(row.ID));  // one stable path per category
                TypeItem::Create(tab, row.ID, row.lockTab);
            }
    if (dress.DressFuncType == OpenDressType::PK) InitPKRole();
    else InitNormalRole();
    InitDressItem();
}

// Contest setup: dresses the character in the configured starting outfit, swaps music and
// background for the scene's, and starts the hint timer. Each id goes both into DressBodyData and
// onto the character, because the model and the visible figure are updated by separate calls.
void DressPanel::InitPKRole() {
    auto& dress = DressData::GetInstance();
    SpineItem* role = SpineManager::GetInstance().DressRole.get();
    for (int id : IdList::ParseInts(dress.GlobalParam("PK_initial_character"))) {
        DressBodyData::GetInstance().WearDressBodyData(id);
        if (role) role->WearOn(std::to_string(id));
    }
    // The first entry colours the front hair and the second the back hair. The size checks let a
    // short or empty setting leave the remaining colour as it was.
    const auto hair = IdList::Split(dress.GlobalParam("PK_initial_hair_color"));
    if (role) {
        if (hair.size() > 0) role->FrontHairColorID(hair[0]);
        if (hair.size() > 1) role->BackHairColorID(hair[1]);
        role->BodyColorID("FFFFFF");
    }
    engine::Node* view = panelTransform.get();
    Show(view ? view->Find("PlayerPro") : nullptr, true);
    const int scene = DressNeighbours::PKSceneID();
    DressNeighbours::PlayMusic(scene == 10 ? "ChristmasPk" : "PKMusic", true);
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) {
        auto picture = loader->GetABAsset<engine::Sprite>(std::to_string(scene));
        if (bg && picture) bg->SetSprite(picture);
        if (pkbg && picture) pkbg->SetSprite(picture);
    }
    if (pkPro) pkPro->SetFillAmount(0);
    // No head picture: the frame stays empty rather than showing a blank square.
    const bool head = DressViewTools::SetGroupSprite(playerImg.get(), AssetPath::ThemeUI, "head_" + std::to_string(DressNeighbours::NPCHeadID()));
    Show(playerImg.get(), head);
    InitTipTime();
    ComTipTime = engine::Random::Get().Range(180, 240);
    dress.GetRecommendDressId();
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &DressPanel::TimeUp);
    // Only contest mode listens to the one-second tick; the flag tells Destroy whether there is a
    // listener to remove.
    timeUpListening_ = true;
}

void DressPanel::InitNormalRole() {
    engine::Node* view = panelTransform.get();
    if (auto* animator = view ? view->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(true);
    Show(bg.get(), true);
    Show(pkbg.get(), false);
    auto& works = WorksData::GetInstance();
    // An entry for the current work restores its outfit; without one the default body data is set
    // up.
    auto saved = works.OrvikDataDic.find(works.WorksID());
    if (saved != works.OrvikDataDic.end()) DressBodyData::GetInstance().InitDefauleBodyData(saved->second);
    else DressBodyData::GetInstance().InitDefauleBodyData();
    OpenPKRewardPanel();
    InitDialogData();
    DressData::GetInstance().OpenDressDialog = true;
    // The opening sequence is chained: after 10 seconds ShowDialog shows the speech bubble, 10
    // seconds later it hides the bubble and calls back, and PlayRecommendDress then shows the
    // recommendation for 15 seconds. The recommendation thus first appears about 20 seconds in,
    // and the handle is checked again at each link since the panel may have closed meanwhile.
    engine::Ref<DressPanel> self(this);
    StartRoutine(After(10, [self] {
        if (auto* panel = self.get()) panel->ShowDialog([self] {
                if (auto* p = self.get()) p->PlayRecommendDress();
            });
    }));
}

// Both parameters are taken by value so that they live in the coroutine frame; a reference to a
// caller's temporary lambda would dangle once the routine suspends. The action runs with no check
// that the panel still exists, so each lambda passed in must test its own handles.
engine::Routine DressPanel::After(float seconds, std::function<void()> action) {
    co_await engine::Seconds(seconds);
    action();
}

// The order matters. InitDressPath empties the category lists, so it has to precede
// SaveDressItemForDic or it would discard whatever that call stored in them. The DressItemScroll
// must exist before UpdateDressGroup, because its constructor gives the pool the parent for the
// cells FillGrid requests.
void DressPanel::InitDressItem() {
    InitVideoBan();
    InitDressPath();
    auto& dress = DressData::GetInstance();
    dress.SaveDressItemForDic();
    if (engine::Node* grid = dressItemScroll ? engine::Instantiate(*dressItemScroll, ItemPanel.get(), AssetPath::DressItemScroll) : nullptr)
        dress.DressScroll = std::make_shared<DressItemScroll>(grid);
    UpdateDressGroup(dress.currentOpenGroup);
    TZ::EventCenter::Broadcast(EventType::UpdateDressMiddleFunctionUI);
}

void DressPanel::InitVideoBan() {
    engine::Node* pop = videoBanItem ? engine::Instantiate(*videoBanItem, panelTransform.get(), AssetPath::VideoBan) : nullptr;
    if (!pop) return;
    VideoPanel = DressItemVideo::Create(pop);
    // Stays hidden until OpenCallBack shows it for an item.
    pop->SetActive(false);
}

void DressPanel::InitDressPath() {
    auto& dress = DressData::GetInstance();
    // Assigning an empty list creates a missing category and clears one left from earlier, so
    // every ID in the path table has an entry.
    for (const auto& [id, row] : dress.FilePathTableDic) dress.DressItemDataDic[static_cast<BigEquipType>(id)] = {};
}

// Each grid entry is an id with a colour pointer. Garments carry their id and a null colour, while
// the Body category is built from the colour table instead. A category with no list yet gets an
// empty one from the lookup, which results in an empty grid.
void DressPanel::UpdateDressGroup(BigEquipType bigID) {
    if (bigID == BigEquipType::Body) {
        UpdateBodyDressGroup();
        return;
    }
    std::vector<std::pair<int, const ColorJsonObject*>> source;
    auto& dress = DressData::GetInstance();
    for (const auto& row : dress.DressItemDataDic[bigID]) source.emplace_back(row.ID, nullptr);
    FillGrid(source);
}

void DressPanel::UpdateBodyDressGroup() {
    std::vector<std::pair<int, const ColorJsonObject*>> source;
    for (const auto& [id, row] : DressData::GetInstance().ColorTableDic)
        if (!row.SkinColor.empty()) source.emplace_back(0, &row);
    FillGrid(source);
}

// Fills the grid while reusing cells already on it. With 12 cells present and 5 entries, the first
// 5 cells are re-initialised and RemoveOverItem returns the other 7 to the pool; with 5 present
// and 12 entries, 5 are reused and 7 come from the pool. Selection marks are refreshed only
// afterwards, when the cells show their final ids, and the content then slides back to the origin.
void DressPanel::FillGrid(const std::vector<std::pair<int, const ColorJsonObject*>>& source) {
    auto& dress = DressData::GetInstance();
    auto& pool = DressItemPool::GetInstance();
    if (!dress.TargetDressList) dress.TargetDressList.emplace();
    auto& cells = *dress.TargetDressList;
    for (size_t i = 0; i < source.size(); ++i) {
        const auto& [id, color] = source[i];
        if (i < cells.size()) {
            // The cast is unchecked, so TargetDressList must hold nothing but DressItem objects.
            auto cell = std::static_pointer_cast<DressItem>(cells[i]);
            // The cell still carries its previous item, so it is cleaned before taking the new
            // one.
            cell->Clean();
            cell->InitItem(cell->transform.get(), id, static_cast<int>(i), color);
        } else {
            cells.push_back(pool.Get(id, static_cast<int>(i), color));
        }
    }
    RemoveOverItem(static_cast<int>(source.size()));
    dress.UpdateTypeItemSelect();
    dress.UpdateDressItemSelect();
    if (dress.DressScroll)
        if (engine::Node* content = dress.DressScroll->Content()) tween::DOAnchorPos(content, {0, 0}, 0.1f);
}

void DressPanel::RemoveOverItem(int num) {
    auto& dress = DressData::GetInstance();
    if (!dress.TargetDressList) return;
    auto& cells = *dress.TargetDressList;
    // Removes at the fixed index `num` while later cells move down into it, so the first `num`
    // cells keep their order. From 12 cells with `num` 5, index 5 is removed seven times. Each
    // cell goes back to the pool before its pointer is erased.
    while (static_cast<int>(cells.size()) > num) {
        DressItemPool::GetInstance().Remove(std::static_pointer_cast<DressItem>(cells[num]));
        cells.erase(cells.begin() + num);
    }
}

// Applies a change of layout. With `isColor` set only the colour strip is updated, and the grid
// and character stay as they are. Otherwise the grid and tabs are shown or hidden together and the
// character is placed at once, without a tween: small above the visible grid, or at full scale and
// at HiddenGridY when the grid is gone.
void DressPanel::UpdateDressPanelUI(bool isColor, bool isShowScroll) {
    auto& dress = DressData::GetInstance();
    Show(ColorScroll.get(), dress.isOpenColor);
    if (isColor) return;
    isRoleScale = isShowScroll;
    Show(ItemPanel.get(), isShowScroll);
    Show(TypeScroll ? TypeScroll->node() : nullptr, isShowScroll);
    engine::Node* body = bodyPanel.get();
    if (!body) return;
    if (isShowScroll) {
        // Normal dressing keeps the contest backdrop hidden, so only contest mode brings it back.
        if (dress.DressFuncType == OpenDressType::PK) Show(pkbg.get(), true);
        body->SetLocalScale({kRoleSmall, kRoleSmall, 1});
        body->SetAnchoredPosition({0, kRoleSmallY + 1});
    } else {
        Show(pkbg.get(), false);
        body->SetLocalScale({1, 1, 1});
        body->SetAnchoredPosition({0, static_cast<float>(HiddenGridY(engine::Runtime::Current().screen().height))});
    }
}

// Switches the character between the small and the zoomed pose when the open category calls for
// the other one.
void DressPanel::UpdateRoleScale() {
    engine::Node* body = bodyPanel.get();
    if (!body) return;
    const bool head = IsHeadCategory(DressData::GetInstance().currentOpenGroup);
    // `isRoleScale` is true for the small pose. A head category with the flag already false, or
    // another category with it true, needs no move; going from Hair to Face therefore starts no
    // tween.
    if (head == !isRoleScale) return;
    isRoleScale = !head;
    const float scale = head ? kRoleZoomed : kRoleSmall;
    const float y = head ? kRoleZoomedY : kRoleSmallY;
    Show(mb.get(), true);
    tween::DOScale(body, scale, 0.5f)->SetEase(tween::Ease::Linear)->SetUpdate(true);
    // `mb` is shown for the 0.5 seconds of the move and hidden on completion. The callback holds
    // handles, not raw pointers, because the nodes may be destroyed before the tween ends.
    engine::Ref<engine::Node> blocker = mb;
    engine::Ref<engine::Node> target(body);
    tween::DOAnchorPos(body, {0, y}, 0.5f)->SetEase(tween::Ease::Linear)->SetUpdate(true)->OnComplete([blocker, target] {
        Show(blocker.get(), false);
        if (engine::Node* b = target.get()) tween::DOKill(b);
    });
}

void DressPanel::OpenDressItemVideoPanel(int dressID) {
    if (VideoPanel) VideoPanel->OpenCallBack(dressID);
}

void DressPanel::RestartEffect(const char* path) {
    engine::Node* view = panelTransform.get();
    if (auto* particles = At<engine::ParticleSystem>(view, path)) {
        // Clearing first drops particles left from the previous run, so a quick second change
        // starts a fresh burst.
        particles->Clear();
        particles->Play();
    }
}

// Plays the feedback for a changed item. Type 3 uses Ani3 with sound Dress2, type 1 uses Ani1 with
// Dress1, and any other value falls to the face star, also with Dress2.
void DressPanel::PlayAniAndSound(int type) {
    // A pending hide from the previous effect would otherwise switch off the one about to start.
    AniInterval.Kill();
    engine::Node* view = panelTransform.get();
    engine::Node* body = bodyAni.get();
    if (type == 3 || type == 1) {
        const bool top = type == 3;
        engine::LogInfo(top ? "PlayAniAndSound：上半身动画" : "PlayAniAndSound：播放身体动画");
        if (body) {
            body->SetAsLastSibling();
            body->SetActive(true);
        }
        Show(view ? view->Find(top ? "BodyPanel/BodyAni/Ani3" : "BodyPanel/BodyAni/Ani1") : nullptr, true);
        RestartEffect(top ? "BodyPanel/BodyAni/Ani3/star_line3" : "BodyPanel/BodyAni/Ani1/star_line");
        RestartEffect(top ? "BodyPanel/BodyAni/Ani3/star_line3/dot" : "BodyPanel/BodyAni/Ani1/star_line/dot");
        if (auto* animator = At<engine::Animator>(view, top ? "BodyPanel/BodyAni/Ani3/star_line3" : "BodyPanel/BodyAni/Ani1/star_line"))
            animator->Play(top ? "star_line2" : "star_line1");
        // Only type 1 also animates the character itself, with a randomly drawn animation name.
        if (!top)
            if (auto& role = SpineManager::GetInstance().DressRole)
                SpineManager::GetInstance().PlayAnimationWithDress(*role, DressNeighbours::RandomPKScoreAni());
        DressNeighbours::PlaySound(top ? "Dress2" : "Dress1");
    } else {
        engine::LogInfo("PlayAniAndSound：播放头部动画");
        if (engine::Node* star = faceStar.get()) {
            star->SetAsLastSibling();
            star->SetActive(true);
        }
        RestartEffect("BodyPanel/faceStar");
        DressNeighbours::PlaySound("Dress2");
    }
    engine::Ref<DressPanel> self(this);
    // Hides all three effects, whichever type started the timer, so a quick switch between types
    // leaves none of them showing.
    AniInterval = GardenTools::Instance().RepeatInterval(1, 2, {}, [self] {
        DressPanel* panel = self.get();
        engine::Node* v = panel ? panel->panelTransform.get() : nullptr;
        if (!v) return;
        Show(panel->faceStar.get(), false);
        Show(v->Find("BodyPanel/BodyAni/Ani1"), false);
        Show(v->Find("BodyPanel/BodyAni/Ani3"), false);
    });
}

// Scores a worn item against the recommendation, in normal mode only. The id is compared as text,
// so an entry must be spelled exactly as to_string writes it.
void DressPanel::CheckRecommendDress(int dressID) {
    auto& dress = DressData::GetInstance();
    if (dress.DressFuncType == OpenDressType::PK || !dress.RecommendData) return;
    const auto entries = IdList::Split(dress.RecommendData->Requirement);
    for (const auto& entry : entries)
        if (entry == std::to_string(dressID)) {
            PlayRecommendDress();
            targetDress += 1;
            DressNeighbours::PlaySound("heart1");
            DressNeighbours::PlaySound("heart2");
        }
    // Completeness is the number of matches over the number of entries: 2 matches out of 4 give
    // 0.5. The float cast avoids an integer division, which would give 0 for that case, and the
    // empty check avoids dividing by zero.
    if (!entries.empty()) dress.Completeness = targetDress / static_cast<float>(entries.size());
    engine::LogInfo("Dress Completeness:" + std::to_string(dress.Completeness));
}

// Runs on each one-second tick in contest mode. With a `ComTipTime` of 200, tick 50 moves the bar
// towards 50 / 200 = 0.25, tick 20 shows dialogueA, and tick 200 fills the bar and shows
// dialogueB.
void DressPanel::TimeUp() {
    TipTime += 1;
    engine::LogInfo("PkTipTime:" + std::to_string(TipTime));
    // After the second hint the ticks are still counted and logged, but the bar and the dialogue
    // are left alone.
    if (isTipCom) return;
    if (pkPro) tween::DOFillAmount(pkPro.get(), TipTime / static_cast<float>(ComTipTime), 0.8f);
    auto& dress = DressData::GetInstance();
    int text = 0;
    if (TipTime < ComTipTime) {
        // Equality, not a threshold, makes the first hint appear on one tick only.
        if (TipTime != ShowTipTime) return;
        engine::LogInfo("PkTipTime:" + std::to_string(TipTime));
        text = dress.RecommendData ? dress.RecommendData->dialogueA : 0;
    } else {
        isTipCom = true;
        text = dress.RecommendData ? dress.RecommendData->dialogueB : 0;
    }
    if (dress.RecommendData) engine::LogInfo("GetRecommendDressId:" + std::to_string(dress.RecommendData->ID));
    OpenPlayerDiaLog(DressViewTools::LangText(text));
}

void DressPanel::OpenPlayerDiaLog(const std::string& txt) {
    engine::LogInfo("OpenPlayerDiaLog:" + txt);
    engine::Node* view = panelTransform.get();
    SetText(view, "PlayerPro/dialog/Text", txt);
    Show(view ? view->Find("PlayerPro/dialog") : nullptr, true);
    engine::Ref<DressPanel> self(this);
    StartRoutine(After(10, [self] {
        DressPanel* panel = self.get();
        engine::Node* v = panel ? panel->panelTransform.get() : nullptr;
        Show(v ? v->Find("PlayerPro/dialog") : nullptr, false);
    }));
}

void DressPanel::OpenPKRewardPanel() {
    if (!DressData::GetInstance().PKNewList.empty()) DressNeighbours::OpenPKDressReward();
}

void DressPanel::InitDialogData() {
    auto& dress = DressData::GetInstance();
    const auto* row = dress.GetRecommendDressId();
    engine::Node* view = panelTransform.get();
    if (!row || !view) return;
    // Two previews wear the same recommended ids: one in the pop-up and one in the dialogue group,
    // whose button opens that pop-up.
    const std::string requirement = row->Requirement;
    if (auto popSpine = SpineItem::Create(ConstClass::DefaultRole, view->Find("DialogPop/bg/Spine"), false, false))
        DressBody(requirement, *popSpine);
    RecommendSpine = SpineItem::Create(ConstClass::DefaultRole, view->Find("DialogueGroup/bg3/Group"), false, false);
    if (RecommendSpine) DressBody(requirement, *RecommendSpine);
    // Both click listeners share this handle, so neither relies on a raw pointer to the pop-up's
    // node.
    engine::Ref<engine::Node> pop(view->Find("DialogPop"));
    if (auto* open = At<engine::Button>(view, "DialogueGroup/bg3")) open->onClick.AddListener([pop] { Show(pop.get(), true); });
    if (auto* close = At<engine::Button>(view, "DialogPop/bg/PopClose")) close->onClick.AddListener([pop] { Show(pop.get(), false); });
}

// Returns without calling `call` when there is no bubble or no recommendation, so the
// recommendation that follows is skipped too.
void DressPanel::ShowDialog(std::function<void()> call) {
    auto& dress = DressData::GetInstance();
    engine::Node* bubble = dialogBan.get();
    if (!bubble || !dress.RecommendData) return;
    bubble->SetActive(true);
    const int text = dress.RecommendData->dialogueC;
    SetText(bubble, "Text", DressViewTools::LangText(text));
    // The voice clip is named after the text id: text 501 plays the sound "501".
    DressNeighbours::PlaySound(std::to_string(text));
    tween::DOScaleX(bubble, 1, 0.3f);
    engine::Ref<engine::Node> self(bubble);
    StartRoutine(After(10, [self, call] {
        // The follow-up runs only if the bubble still exists, which ends the chain once the screen
        // has been torn down.
        if (engine::Node* b = self.get()) {
            b->SetActive(false);
            if (call) call();
        }
    }));
}

void DressPanel::PlayRecommendDress() {
    engine::Node* view = panelTransform.get();
    if (!view) return;
    engine::Node* group = view->Find("DialogueGroup");
    engine::Node* hearts = view->Find("BodyPanel/HertAni");
    Show(group, true);
    if (auto* animator = group ? group->GetComponent<engine::Animator>() : nullptr) animator->Play("DressDialogAnt");
    Show(hearts, true);
    engine::Ref<engine::Node> g(group), h(hearts);
    StartRoutine(After(15, [g, h] {
        if (!g) return;
        Show(g.get(), false);
        Show(h.get(), false);
    }));
}

void DressPanel::InitTipTime() {
    // The first hint at 20 seconds falls well before the lower bound of 180 for the second, so
    // TimeUp reaches them in that order.
    ShowTipTime = 20;
    ComTipTime = engine::Random::Get().Range(180, 240);
}

// Undoes what Inited and InitUI set up. Listeners go first so that no broadcast reaches a panel
// being torn down, and the flags keep each removal from running twice. The shared dressing data is
// cleared after the base class has destroyed the panel.
void DressPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    auto& dress = DressData::GetInstance();
    dress.isSave = true;
    if (listening_) {
        TZ::EventCenter::RemoveListener(EventType::UpdateDressGroup, this, &DressPanel::UpdateDressGroup);
        TZ::EventCenter::RemoveListener(EventType::UpdateDressPanelUI, this, &DressPanel::UpdateDressPanelUI);
        TZ::EventCenter::RemoveListener(EventType::UpdateDressRoleScale, this, &DressPanel::UpdateRoleScale);
        TZ::EventCenter::RemoveListener(EventType::OpenDressItemVideoPanel, this, &DressPanel::OpenDressItemVideoPanel);
        TZ::EventCenter::RemoveListener(EventType::ChangeDressItem, this, &DressPanel::PlayAniAndSound);
        TZ::EventCenter::RemoveListener(EventType::CheckRecommendDress, this, &DressPanel::CheckRecommendDress);
        listening_ = false;
    }
    if (timeUpListening_) {
        TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &DressPanel::TimeUp);
        timeUpListening_ = false;
    } else {
        dress.StopDressTimeUp();
    }
    // Stops the pending hide so that it does not outlast the panel.
    AniInterval.Kill();
    TZ::PanelBase::Destroy(panel, name);
    dress.CleanDressData();
    // Drops the shared grid wrapper; InitDressItem makes a new one the next time the screen is
    // built.
    dress.DressScroll.reset();
    DressBodyData::GetInstance().ClearData();
}
