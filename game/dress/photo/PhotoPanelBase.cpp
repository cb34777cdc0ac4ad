/*
 * Holds what the two photo panels share: finding the view's parts, making cells, refreshing marks
 * and taking the picture. A panel calls FindParts first, since the hooks and NewCell work on the
 * members it fills. A capture runs from PhotoBtnCallBack, which hides the controls and starts a
 * routine, to ShowPicture, which brings them back and shows the result. Background marks are left
 * to the derived panel through SelectBackgrounds.
 */
#include "game/dress/photo/PhotoPanelBase.h"

#include "framework/assets/LoaderManager.h"
#include "framework/launch/GameLanuch.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/MainData.h"
#include "game/dress/AssetPath.h"
#include "game/dress/photo/ActionItem.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"

namespace {

constexpr int kPoseCount = 6;
constexpr int kPhotoSavedText = 10111;
constexpr int kPhotoNotSavedText = 10119;

// `view` must not be null; a missing child or component gives an empty Ref, which the users of the
// parts test for.
template <class T>
engine::Ref<T> PartAt(engine::Node* view, const char* path) {
    engine::Node* n = view->Find(path);
    return engine::Ref<T>(n ? n->GetComponent<T>() : nullptr);
}

}  // namespace

PhotoPanelBase::~PhotoPanelBase() = default;

void PhotoPanelBase::Hook(engine::Button* button, std::function<void()> handler) {
    if (button) button->onClick.AddListener(std::move(handler));
}

// Without a loader the templates stay empty, and NewCell then returns null, so the panel opens
// without cells.
void PhotoPanelBase::FindParts(const std::string& bgItemPath) {
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) {
        actionItem = loader->LoadPrefab(AssetPath::ActionItem);
        bgItem = loader->LoadPrefab(bgItemPath);
    }
    engine::Node* view = panelTransform.get();
    if (!view) return;
    pictureBan = engine::Ref<engine::Node>(view->Find("bg/pictureBan"));
    closeBtn = PartAt<engine::Button>(view, "bg/closeBtn");
    photoBtn = PartAt<engine::Button>(view, "bg/photoBtn");
    backBtn = PartAt<engine::Button>(view, "bg/pictureBan/closeBtn");
    bodyPanel = engine::Ref<engine::Node>(view->Find("bg/BodyPanel"));
    actionScroll = PartAt<engine::ScrollRect>(view, "bg/actionBan");
    bgScroll = PartAt<engine::ScrollRect>(view, "bg/bgBan");
    spr = PartAt<engine::Image>(view, "bg/pictureBan/bg/spr");
    pictureBg = engine::Ref<engine::Node>(view->Find("bg/pictureBan/bg"));
    cutPanel = engine::Ref<engine::Node>(view->Find("bg/BodyPanel/CutPanel"));
}

engine::Node* PhotoPanelBase::NewCell(const engine::TemplateData& cell, engine::ScrollRect* scroll) {
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!cell || !content) return nullptr;
    return engine::Instantiate(*cell, content);
}

// Names the cells "pose1" to "pose6"; the name is both the animation to play and the key that
// OnSelect compares.
void PhotoPanelBase::MakePoseCells() {
    for (int n = 1; n <= kPoseCount; ++n)
        if (engine::Node* cell = NewCell(actionItem, actionScroll.get()))
            actionItems.push_back(std::make_unique<ActionItem>(cell, "pose" + std::to_string(n), ActionItemType::Photo));
}

// An empty name means that only the background changed, so the pose marks stay as they are. The
// background marks are refreshed either way.
void PhotoPanelBase::UpdateCutUI(const std::string& str) {
    if (!str.empty())
        for (auto& item : actionItems) item->OnSelect(str);
    SelectBackgrounds(MainData::GetInstance().bgID());
}

void PhotoPanelBase::BackBtnCallBack() {
    if (engine::Node* ban = pictureBan.get()) ban->SetActive(false);
}

void PhotoPanelBase::ShowControls(bool show) {
    for (engine::Component* part : {static_cast<engine::Component*>(closeBtn.get()), static_cast<engine::Component*>(actionScroll.get()),
                                    static_cast<engine::Component*>(bgScroll.get()), static_cast<engine::Component*>(photoBtn.get())})
        if (part) part->node()->SetActive(show);
}

void PhotoPanelBase::PhotoBtnCallBack() {
    // Without the storage permission the request is on its way; the next tap tries again.
    if (!GardenTools::Instance().RequestPermission()) return;
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    if (!launcher) return;
    // Comes after both early returns, because only ShowPicture turns the controls on again; hiding
    // them earlier would leave the screen without buttons.
    ShowControls(false);  // not in the picture
    engine::Ref<PhotoPanelBase> self(this);
    // The routine belongs to the launcher, so it can outlast this panel; the callback therefore
    // goes through a Ref and drops the picture when the panel is gone.
    launcher->StartRoutine(GardenTools::GetCanvasPicture(cutPanel, [self](engine::TexturePtr picture, bool saved) {
        if (PhotoPanelBase* panel = self.get()) panel->ShowPicture(std::move(picture), saved);
    }));
}

// Runs for failed saves too: a picture that exists is shown even when `saved` is false, and only
// the toast differs. Without a picture the image keeps its old sprite, but the toast and the
// picture view still appear.
void PhotoPanelBase::ShowPicture(engine::TexturePtr picture, bool saved) {
    ShowControls(true);
    if (engine::Image* image = spr.get(); image && picture) {
        // The pivot is set on a copy of the sprite, before the image receives it.
        auto sprite = std::make_shared<engine::Sprite>(*engine::MakeSprite(picture));
        sprite->pivot = {0, 0};
        image->SetSprite(sprite);
        const auto& screen = engine::Runtime::Current().screen();
        TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
        // Zero stands for no resizing. A pad scales by height: 2048 pixels give 0.9375, so a 1536
        // x 2048 picture becomes 1440 x 1920. A narrow phone scales by width: 720 pixels give 1.5,
        // so 720 x 1280 becomes 1080 x 1920, and the frame, 40 wider and 110 taller, 1120 x 2030.
        float s = 0;
        if (launcher && launcher->IsPad) s = 1920.f / screen.height;
        else if (screen.width < 1080) s = 1080.f / screen.width;
        // A phone 1080 or more pixels wide keeps the layout's sizes.
        if (s > 0) {
            const engine::Vec2 size = picture ? engine::Vec2{s * static_cast<float>(picture->width), s * static_cast<float>(picture->height)} : engine::Vec2{};
            image->node()->SetSizeDelta(size);
            if (engine::Node* frame = pictureBg.get()) frame->SetSizeDelta({size.x + 40, size.y + 110});
        }
    }
    // The album is named only when the picture reached it.
    GardenTools::Instance().ShowToastTip(TZ::ToastType::LangID, saved ? kPhotoSavedText : kPhotoNotSavedText);
    if (engine::Node* ban = pictureBan.get()) ban->SetActive(true);
}
