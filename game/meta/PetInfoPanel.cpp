/*
 * Shows the card of one owned pet and then leads on to ReceivePetPanel. Inited finds the views and
 * writes the fixed labels once, while OnShow fills in the pet whose id was passed and starts its
 * portrait and sound. The portrait plays one action and then idles in a loop. OnSure runs the
 * closing animation before it switches panels.
 */
#include "game/meta/PetInfoPanel.h"

#include <cstdio>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/IdList.h"
#include "game/meta/LocalTicks.h"
#include "game/meta/MusicManager.h"
#include "game/meta/PetManager.h"
#include "game/meta/PetSkeleton.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"

QUEN_REGISTER_PANEL(PetInfoPanel, "PetInfoPanel");

namespace {

// Local date-time ticks as "yyyy.MM.dd".
std::string TicksDate(int64_t ticks) {
    const engine::DateTime d = LocalTicks::ToDate(ticks);
    // "2024.03.07" needs 10 characters and the terminator, so 16 are enough for four-digit years.
    char text[16];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", d.year, d.month, d.day);
    return text;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void PetInfoPanel::OnInit() {
    PanelPath = AssetPath::PetInfoPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void PetInfoPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    NameTxt = ViewAt<engine::Text>(view, "bg/NameTxt");
    DateTxt = ViewAt<engine::Text>(view, "bg/DateTxt");
    AgeTxt = ViewAt<engine::Text>(view, "bg/AgeTxt");
    IntroductionTxt = ViewAt<engine::Text>(view, "bg/IntroductionTxt");
    SureBtn = ViewAt<engine::Button>(view, "bg/SureBtn");
    spine = ViewAt<skeleton::SkeletonGraphic>(view, "bg/PetItem/Spine");
    // Pairs a view path with the language id of its text; a path the view lacks is skipped.
    const struct {
        const char* path;
        int langId;
    } labels[] = {{"bg/title/Text", 14010}, {"bg/Name", 14011},         {"bg/Age", 14012},
                  {"bg/Date", 14013},       {"bg/Introduction", 14014}, {"bg/SureBtn/Text", 10078}};
    // language ids: 14010-14014, 10078
    for (const auto& label : labels)
        if (auto* text = ViewAt<engine::Text>(view, label.path)) text->SetText(TZ::Tools::GetLanguage(label.langId));
    if (SureBtn) {
        engine::Ref<PetInfoPanel> self(this);
        SureBtn->onClick.AddListener([self] {
            if (PetInfoPanel* panel = self.get()) panel->OnSure();
        });
    }
}

void PetInfoPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    const int* id = ParamAt<int>(para, 0);
    // A missing parameter becomes id 0, which then goes through the same ownership check below.
    petId = id ? *id : 0;
    PetManager& pets = PetManager::GetInstance();
    const PetInfo* info = pets.GetPetInfo(petId);
    // The row is looked up only through the owned entry, so a non-null `row` also guarantees that
    // `info` is valid further down. The pet therefore has to be in the owned list before this
    // panel opens.
    const PetJsonObject* row = info ? pets.GetPetData(info->PetId) : nullptr;
    if (!row) {
        engine::LogError("PetInfoPanel: pet " + std::to_string(petId) + " is not owned or has no table row");
        return;
    }
    SetText(NameTxt, row->Name);
    SetText(DateTxt, TicksDate(info->ReveiveTicks));
    // Age and Introduction are language ids, unlike Name, which is shown as it stands in the
    // table.
    SetText(AgeTxt, TZ::Tools::GetLanguage(row->Age));
    SetText(IntroductionTxt, TZ::Tools::GetLanguage(row->Introduction));

    skeleton::SkeletonGraphic* graphic = spine.get();
    if (!graphic) return;
    // The table's scale goes on the parent node, leaving the graphic's own scale alone.
    if (engine::Node* holder = graphic->node()->parent()) holder->SetLocalScale({row->Scale, row->Scale, row->Scale});
    // Without a skeleton there is nothing to animate, and the sound is left out too.
    if (!PetSkeleton::Attach(*graphic, *row)) return;
    const std::vector<std::string> actions = IdList::Split(row->AnimList);
    const std::vector<std::string> sounds = IdList::Split(row->Sound);
    skeleton::TrackEntryPtr first = actions.empty() ? nullptr : graphic->animationState()->SetAnimation(0, actions.front(), false);
    const std::string idle = row->Idle;
    if (first) {
        // Captures a Ref and a copy of the idle name, not the panel or the row, so it can fire
        // after the panel has gone.
        first->onComplete = [ref = spine, idle](skeleton::TrackEntry&) {
            skeleton::SkeletonGraphic* g = ref.get();
            if (!g) return;
            // Pose and tracks are reset first, so nothing the action changed carries over into the
            // idle loop.
            g->skeleton()->SetToSetupPose();
            g->animationState()->ClearTracks();
            g->animationState()->SetAnimation(0, idle, true);
        };
    } else {
        // Reached when the row lists no action or the first one could not be started.
        graphic->animationState()->SetAnimation(0, idle, true);
    }
    if (!sounds.empty()) MusicManager::Instance().PlayPetSound(sounds.front(), false);
}

void PetInfoPanel::OnSure() {
    engine::Ref<PetInfoPanel> self(this);
    GardenTools::Instance().NormalPanelCloseAnim(SureBtn.get(), panelTransform.get(), [self] {
        PetInfoPanel* panel = self.get();
        if (!panel) return;
        // The id is copied before any panel is opened or closed, so nothing is read from this one
        // afterwards.
        const int id = panel->petId;
        TZ::PanelController::Instance().Open("ReceivePetPanel", {id});
        TZ::PanelController::Instance().Close("PetInfoPanel");
    }, false);
}

void PetInfoPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    // The pet sound plays on the persistent MusicManager, so it would go on after the card is
    // gone.
    MusicManager::Instance().StopPetSound();
    TZ::PanelBase::Destroy(panel, name);
}
