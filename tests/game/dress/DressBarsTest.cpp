// The dressing bars, the unlock pop-up and the saved works, driven as a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <fstream>
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/panels/PanelController.h"
#include "framework/tables/TableManager.h"
#include "framework/utils/PictureGallery.h"
#include "game/contest/MainData.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/photo/DressCutPanel.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/Slot.h"
#include "game/dress/screen/DressItem.h"
#include "game/dress/screen/DressItemVideo.h"
#include "game/dress/screen/TopFunction.h"
#include "game/dress/tables/GrowupJsonObject.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/dress/DressScreenFixture.h"

namespace dress_test {
namespace {

class DressBarsTest : public DressScreenFixture {
protected:
    static std::string Bar(const std::string& child) { return std::string(kPanel) + "/" + child; }
    // Unlike activeSelf, this is false as well when a parent is hidden or the node does not exist.
    bool Shown(const std::string& child) const {
        engine::Node* n = game->find(Bar(child));
        return n && n->activeInHierarchy();
    }
    // Dresses the way a player does: open the category's tab, let its list settle, then tap the
    // cell. CellOf must find the item, so it has to be in the open list. A failed ASSERT leaves
    // only this helper and the calling test runs on.
    void Wear(int big, int id) {
        game->tap(Tab(big));
        game->advance(0.6);
        const int at = CellOf(id);
        ASSERT_GE(at, 0) << id;
        game->tap(Cell(at));
        game->advance(0.1);
    }
    std::string ShownName() const { return game->find(Bar("TopFunction/roleName"))->GetComponent<engine::InputField>()->text(); }
    bool IsOpen(const char* panel) const { return TZ::PanelController::Instance().Find(panel) != nullptr; }
    static int Gold() { return CurrencyData::GetInstance().GoldNum(); }
    // The one-argument GoldNum takes a change, not a new total, hence the difference: going from
    // 100 to 30 passes -70.
    static void SetGold(int gold) { CurrencyData::GetInstance().GoldNum(gold - Gold()); }
    // Contest dressing with the locked hair 71000204 tried on and its pop-up open.
    void TryOnLockedHair() {
        OpenDress(OpenDressType::PK);
        Wear(2, 71000204);
        ASSERT_TRUE(Shown("VideoBan"));
    }
};

// The walk starts on slot 1 of 0 to 2, where both arrows show. It goes right to 2, left twice to 0
// and right again to 1, so it meets both ends and returns to the slot it changed.
TEST_F(DressBarsTest, TheArrowsShowBySlotAndSaveTheOutfitBeforeLoadingTheNext) {
    OpenDress(OpenDressType::Dress);
    EXPECT_TRUE(Shown("MiddleFunction/chooseLeft"));
    EXPECT_TRUE(Shown("MiddleFunction/chooseRight"));
    EXPECT_EQ(ShownName(), "Mira");
    // Slot 1 is changed but not saved by hand; the arrow has to do that before it loads slot 2.
    Wear(2, 71000201);

    game->tap(Bar("MiddleFunction/chooseRight"));
    EXPECT_EQ(WorksData::GetInstance().WorksID(), 2);
    EXPECT_FALSE(Shown("MiddleFunction/chooseRight")) << "the last slot";
    EXPECT_TRUE(DressData::GetInstance().isSave);
    EXPECT_EQ(ShownName(), "Yuna") << "the next slot's default name";
    EXPECT_EQ(Worn(2), std::vector<int>{71000203}) << "the next slot's default character";
    ASSERT_TRUE(WorksData::GetInstance().OrvikDataDic.contains(1));
    // The inner key is the position within the category; a single hair sits at 1.
    EXPECT_EQ(WorksData::GetInstance().OrvikDataDic.at(1).DressBodyDataDic->at(BigEquipType::Hair).at(1), 71000201);

    game->tap(Bar("MiddleFunction/chooseLeft"));
    game->tap(Bar("MiddleFunction/chooseLeft"));
    EXPECT_EQ(WorksData::GetInstance().WorksID(), 0);
    EXPECT_FALSE(Shown("MiddleFunction/chooseLeft")) << "the first slot";
    EXPECT_TRUE(Shown("MiddleFunction/chooseRight"));
    game->tap(Bar("MiddleFunction/chooseRight"));
    EXPECT_EQ(Worn(2), std::vector<int>{71000201}) << "slot 1 comes back as saved";
    EXPECT_EQ(ShownName(), "Mira");
}

// Both buttons must change the data and the drawn model alike, so each is checked through Worn and
// through RoleWears.
TEST_F(DressBarsTest, ResetAndRandomChangeTheOutfitAndMarkItUnsaved) {
    OpenDress(OpenDressType::Dress);
    Wear(2, 71000201);
    game->tap(Bar("MiddleFunction/resetBtn"));
    EXPECT_EQ(Worn(2), std::vector<int>{71000202}) << "back to the slot's default";
    EXPECT_TRUE(RoleWears("71000202"));
    EXPECT_FALSE(DressData::GetInstance().isSave);

    // Reset has just cleared the flag. Setting it again shows that the random button clears it by
    // itself.
    DressData::GetInstance().isSave = true;
    // A copy, not a reference, or the comparison after the tap would hold the outfit against
    // itself.
    const auto before = DressBodyData::GetInstance().DressBodyDataDic;
    game->tap(Bar("MiddleFunction/randomBtn"));
    EXPECT_FALSE(DressData::GetInstance().isSave);
    EXPECT_TRUE(DressBodyData::GetInstance().ChooseDressPreview()) << "a random outfit is complete";
    EXPECT_NE(DressBodyData::GetInstance().DressBodyDataDic, before);
    EXPECT_FALSE(Worn(2).empty());
    EXPECT_TRUE(RoleWears(std::to_string(Worn(2).front())));
}

TEST_F(DressBarsTest, TheContestStartsOnlyWithACompleteOutfitAndOnce) {
    OpenDress(OpenDressType::PK);
    EXPECT_TRUE(Shown("MiddleFunction/PKBtn"));
    EXPECT_FALSE(Shown("MiddleFunction/actionBtn"));
    EXPECT_FALSE(Shown("MiddleFunction/chooseLeft"));
    EXPECT_TRUE(Shown("TopFunction/goldBtn"));
    EXPECT_FALSE(Shown("TopFunction/roleName"));

    // Without a mouth the outfit may not compete.
    const int mouth = Worn(17).front();
    // Changing DressBodyData directly does not go through the screen, so the event is sent by hand
    // to make the bar look at the outfit again.
    DressBodyData::GetInstance().DelDressBodyData(mouth);
    TZ::EventCenter::Broadcast(EventType::UpdateDressMiddleFunctionUI);
    EXPECT_FALSE(game->find(Bar("MiddleFunction/PKBtn"))->GetComponent<engine::Button>()->interactable());
    game->tap(Bar("MiddleFunction/PKBtn"));
    // The second start button is switched on by hand so that its own refusal can be tried as well.
    game->find(Bar("MiddleFunction/overBtn"))->SetActive(true);
    game->tap(Bar("MiddleFunction/overBtn"));
    game->advance(0.5);
    EXPECT_TRUE(IsOpen("DressPanel")) << "refused by both buttons";
    EXPECT_FALSE(IsOpen("PKWaitPanel"));

    DressBodyData::GetInstance().WearDressBodyData(mouth);
    TZ::EventCenter::Broadcast(EventType::UpdateDressMiddleFunctionUI);
    EXPECT_TRUE(game->find(Bar("MiddleFunction/PKBtn"))->GetComponent<engine::Button>()->interactable());
    // The positive half of the test: with the mouth back and the bar refreshed, the same tap
    // closes the dressing screen and opens the waiting one.
    game->tap(Bar("MiddleFunction/PKBtn"));
    game->advance(1);
    EXPECT_FALSE(IsOpen("DressPanel"));
    EXPECT_TRUE(IsOpen("PKWaitPanel"));
}

TEST_F(DressBarsTest, GoldBuysTheTriedOnItemOnlyWhenEnoughGoldIsLeft) {
    struct Case {
        int gold;
        bool buys;
    };
    Boot();
    // The price is read from the tables, which needs a started game; the cases then sit exactly on
    // the limit and one below it.
    const int cost = DressItemVideo::Cost(71000204);  // the hair category's price
    ASSERT_GT(cost, 0);
    for (const Case& c : {Case{cost, true}, Case{cost - 1, false}}) {
        SCOPED_TRACE(c.gold);
        // The old game ends before the shared state is cleared, and only then does the next one
        // boot. Otherwise the unlock and the gold of the first case would reach the second.
        game.reset();  // a new player each time
        ResetGameState();
        Boot();
        SetGold(c.gold);
        TryOnLockedHair();
        auto* button = game->find(Bar("VideoBan/Image/bg/GoldBtn"))->GetComponent<engine::Button>();
        // Invoke below reaches the handler even when the button is disabled, so with cost - 1 gold
        // the handler's own check has to refuse.
        EXPECT_EQ(button->interactable(), c.buys);
        // Gold that ran out after the pop-up opened is checked again at the press.
        button->onClick.Invoke();
        game->advance(0.1);
        EXPECT_EQ(DressData::GetInstance().GetDressForUnlock(71000204), c.buys);
        // Buying with exactly the price leaves 0; a refused purchase leaves cost - 1 untouched.
        EXPECT_EQ(Gold(), c.buys ? 0 : c.gold);
        EXPECT_GE(Gold(), 0);
        EXPECT_EQ(Shown("VideoBan"), !c.buys);
        if (c.buys) {
            EXPECT_EQ(Worn(2), std::vector<int>{71000204}) << "the model wears the bought item";
            EXPECT_EQ(DressData::GetInstance().PKNewList, std::vector<int>{71000204});
            // The gold shown in the top bar must follow the purchase without the screen being
            // reopened.
            EXPECT_EQ(game->find(Bar("TopFunction/goldBtn/Text"))->GetComponent<engine::Text>()->text(), "0");
        }
    }
}

TEST_F(DressBarsTest, TheVideoUnlockIsRecordedAndSurvivesARestart) {
    TryOnLockedHair();
    // Taken after the pop-up is open, so it is the balance right before the video.
    const int gold = Gold();
    game->tap(Bar("VideoBan/Image/bg/videoBtn"));
    game->advance(0.5);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000204));
    EXPECT_EQ(Gold(), gold) << "no gold for a video";
    EXPECT_EQ(Worn(2), std::vector<int>{71000204});
    // The restart drops what is held in memory, so the second check can pass only if the unlock
    // was saved.
    Restart();
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000204));
}

// Saving opens the photo screen on the outfit just saved: every piece,
// accessories included, is on the photo's character and shows.
TEST_F(DressBarsTest, ThePhotoScreenShowsEveryPieceOfTheSavedOutfit) {
    Boot();
    // Has to be set before the dressing screen opens and before Wear looks for those categories.
    GameData::Instance().ComPKNum(3);  // wings and tails open after three contests
    OpenDress(OpenDressType::Dress);
    // Pairs of category and item. None of these categories displaces another, so all six are
    // expected on the character together.
    const std::vector<std::pair<int, int>> pieces = {{9, 71000901}, {12, 71001201}, {13, 71001301},
                                                     {14, 71001401}, {15, 71001501}, {16, 71001601}};
    for (const auto& [big, id] : pieces) Wear(big, id);
    game->tap(Bar("MiddleFunction/actionBtn"));
    game->advance(1.5);
    auto* photo = dynamic_cast<DressCutPanel*>(TZ::PanelController::Instance().Find("DressCutPanel"));
    ASSERT_NE(photo, nullptr);
    SpineItem& role = *photo->MainRole;
    for (const auto& [big, id] : pieces) {
        SCOPED_TRACE(id);
        // Being listed on the role is not enough; the loop below checks that each slot of the
        // piece really shows an attachment.
        EXPECT_TRUE(role.SaveData.contains(std::to_string(id)));
        for (const auto& slot : SpineManager::GetInstance().GetItemData(std::to_string(id))->slots) {
            // A slot without an attachment name shows nothing for this piece, so there is nothing
            // to look for.
            if (slot.attachmentName.empty()) continue;
            skeleton::Slot* shown = role.GetSlot(slot.name);
            ASSERT_NE(shown, nullptr) << slot.name;
            EXPECT_NE(shown->attachment(), nullptr) << slot.name;
        }
    }
}

// The picture a player saves holds the bag worn, in the stand and in every
// pose, on the photo screen after saving and in the home photo mode: the
// bag's quad on the pictured character is found in the written file by the
// bag's own colour.
TEST_F(DressBarsTest, SavedPhotosPictureTheBagInEveryPose) {
    testing_support::HarnessOptions options;
    // Pictures are captured from drawn frames, so this test needs the renderer.
    options.render = true;
    testing_support::TempDir gallery;
    OpenDress(OpenDressType::Dress, options);
    // Sends the saved pictures to a temporary folder, which keeps them out of the player's gallery
    // and lets the test spot new files.
    game->runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, gallery.path().string());
    constexpr int kBag = 71001402;
    Wear(14, kBag);

    // The bag's picture and its most common opaque colour.
    const auto bagData = SpineManager::GetInstance().GetItemData(std::to_string(kBag));
    ASSERT_NE(bagData, nullptr);
    engine::TexturePtr bagPicture;
    for (const auto& slot : bagData->slots)
        if (slot.name == "bag") bagPicture = bagData->defaultSkin.Find(slot.index, slot.attachmentName)->sprite->texture;
    ASSERT_NE(bagPicture, nullptr);
    std::map<uint32_t, int> counts;
    for (uint32_t p : bagPicture->rgba)
        if ((p >> 24) == 255) ++counts[p & 0x00F0F0F0u];
    ASSERT_FALSE(counts.empty());
    const uint32_t bagColour = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // Compares the same rounded channels and allows two steps of 0x10 each way: a bag channel of
    // 0x60 accepts 0x40 to 0x80. That leaves room for blending and scaling in the written file.
    auto near = [bagColour](uint32_t p) {
        for (int s : {0, 8, 16})
            if (std::abs(int((p >> s) & 0xF0) - int((bagColour >> s) & 0xF0)) > 0x20) return false;
        return true;
    };

    // Declared outside the lambda because both screens write to the same folder; pictures from the
    // first round must not count as new in the second.
    std::set<std::filesystem::path> seen;
    // For each pose it finds where the bag is drawn, takes a photo, and looks for the bag's colour
    // at that place in the file. The role passed in must be the one the given panel pictures, or
    // the place would belong to another character.
    auto everyPose = [&](const std::string& panel, SpineItem* role) {
        ASSERT_NE(role, nullptr);
        for (int pose = 0; pose <= 6; ++pose) {  // 0: the stand; then the six pose cells
            SCOPED_TRACE(pose);
            if (pose > 0) {
                // Pose 1 is the first cell, child 0; pose 0 taps nothing and keeps the stand.
                engine::Node* cell = game->find(panel + "/bg/actionBan/Viewport/Content")->child(pose - 1);
                auto c = cell->GetWorldCorners();
                auto& input = game->runtime().input();
                // Opposite corners, so half their sum is the centre of the cell. Press and release
                // are queued with a frame between them, as a real tap would arrive.
                input.Queue({engine::PointerEvent::Kind::Down, (c[0] + c[2]) * 0.5f, 0});
                game->step();
                input.Queue({engine::PointerEvent::Kind::Up, (c[0] + c[2]) * 0.5f, 0});
                game->advance(0.5);
            }
            // Where the bag is drawn on screen (y up), as the capture takes it.
            std::vector<engine::Mesh> meshes;
            // Built anew for every pose, since the bag moves with the body.
            role->_SkeletonView->BuildMeshes(1, meshes);
            // Compares texture pointers, not contents: the role must draw with the very texture
            // object taken from the item data.
            auto bag = std::find_if(meshes.begin(), meshes.end(), [&](const engine::Mesh& m) { return m.texture == bagPicture; });
            ASSERT_NE(bag, meshes.end()) << "the pictured character draws no bag";
            // Starts from the first vertex and grows to the smallest upright box around the bag's
            // mesh.
            engine::Vec2 lo = bag->vertices.front().position, hi = lo;
            for (const auto& v : bag->vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            }
            game->tap(panel + "/bg/photoBtn");
            game->advance(0.5);
            std::optional<std::filesystem::path> written;
            for (auto& e : std::filesystem::directory_iterator(gallery.path()))
                if (seen.insert(e.path()).second) written = e.path();
            ASSERT_TRUE(written) << "no picture written";
            engine::TexturePtr picture = engine::LoadImageFile(written->string());
            ASSERT_TRUE(picture);
            // The written picture's top-left pixel is the captured area's.
            const auto area = game->find(panel + "/bg/BodyPanel/CutPanel")->GetWorldCorners();
            // The screen counts y upwards and the picture downwards. With the area's bottom at 100
            // and a height of 400, top is 499: screen row 499 becomes picture row 0 and row 100
            // becomes row 399.
            const int left = static_cast<int>(area[0].x), top = static_cast<int>(area[0].y) + picture->height - 1;
            int matching = 0, inside = 0;
            for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
                for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
                    const int px = x - left, py = top - y;
                    // Parts of the box beyond the captured area are left out of both counts.
                    if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) continue;
                    ++inside;
                    matching += near(picture->At(px, py));
                }
            EXPECT_GT(inside, 0) << "the bag lies outside the picture";
            // One pixel in twenty is enough, because the upright box also takes in background and
            // whatever covers the bag. For fewer than 20 pixels the limit rounds down to 0, yet at
            // least one match is still needed.
            EXPECT_GT(matching, inside / 20) << "the bag's colour is missing from " << written->filename();
            // The preview has to be closed before the next pose cell and the photo button are used
            // again.
            game->tap(panel + "/bg/pictureBan/closeBtn");
            game->advance(0.2);
        }
    };

    // Saving opens the photo screen.
    game->tap(Bar("MiddleFunction/actionBtn"));
    game->advance(1.5);
    auto* photo = dynamic_cast<DressCutPanel*>(TZ::PanelController::Instance().Find("DressCutPanel"));
    ASSERT_NE(photo, nullptr);
    {
        SCOPED_TRACE("photo screen");
        everyPose("CanvasRoot/CanvasWindows/DressCutPanel", photo->MainRole.get());
    }

    // Home, past the dress-end rewards and the tutorial, then its photo mode.
    auto& panels = TZ::PanelController::Instance();
    panels.Close("DressCutPanel");
    panels.Close("DressEndPanel");
    panels.Open("Main");
    // Without a current guide the tutorial does not steer the home screen while the test goes to
    // photo mode.
    GuideManager::GetInstance().CurrentGuide.reset();
    game->advance(3);
    game->tap("CanvasRoot/Canvas/Main/middle/cutBtn");
    game->advance(1.5);
    ASSERT_TRUE(IsOpen("CutPanel"));
    {
        SCOPED_TRACE("home photo mode");
        // In the home photo mode the pictured character is the one held by MainData, not one owned
        // by the panel.
        everyPose("CanvasRoot/CanvasWindows/CutPanel", MainData::GetInstance().MainRole.get());
    }
}

// In the first dressing (no contest finished yet) the bag tab is open, so the
// dressing tutorial's hand can point at the save button; once saved it never
// shows again.
TEST_F(DressBarsTest, TheFirstDressingShowsTheSaveHandOnTheBagTabOnce) {
    // The two ASSERTs below pin the conditions for the hand: the dressing tutorial is current and
    // no contest has been finished.
    OpenDress(OpenDressType::Dress);
    ASSERT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::DressUp));
    ASSERT_EQ(GameData::Instance().ComPKNum(), 0);
    engine::Node* hand = game->find(Bar("MiddleFunction/actionBtn/hand"));
    ASSERT_NE(hand, nullptr);
    // The hand must stay hidden until the bag tab opens; the default tab is not enough.
    EXPECT_FALSE(hand->activeSelf());
    game->tap(Tab(14));
    game->advance(0.6);
    EXPECT_EQ(DressData::GetInstance().currentOpenGroup, BigEquipType::Bag);
    EXPECT_TRUE(hand->activeSelf()) << "the save hand";
    game->tap(Bar("MiddleFunction/actionBtn"));
    game->advance(1.5);
    // Saving sets this flag, and it is what keeps the hand away on the second visit.
    EXPECT_TRUE(GuideData::GetInstance().GetShowGuide(GuideType::SaveDress));

    TZ::PanelController::Instance().Close("DressCutPanel");
    OpenDress(OpenDressType::Dress);
    game->tap(Tab(14));
    game->advance(0.6);
    // Looked up again because the panel was closed and reopened; the earlier pointer belongs to
    // the first opening.
    EXPECT_FALSE(game->find(Bar("MiddleFunction/actionBtn/hand"))->activeSelf()) << "shown once";
}

TEST_F(DressBarsTest, TheSavedWorkAndItsNameComeBackAfterARestart) {
    OpenDress(OpenDressType::Dress);
    Wear(2, 71000201);
    auto* field = game->find(Bar("TopFunction/roleName"))->GetComponent<engine::InputField>();
    // The line break must not reach the saved name: after the restart it is plain "Ann".
    field->SetText("Ann\n");
    // The end of editing is raised by hand with the field's current text, in place of a player
    // leaving the field.
    field->onEndEdit.Invoke(field->text());
    game->tap(Bar("MiddleFunction/actionBtn"));
    game->advance(1);
    EXPECT_FALSE(IsOpen("DressPanel"));
    // The number in the file name is the slot, here the starting slot 1.
    EXPECT_TRUE(std::filesystem::exists(game->dataDir() / "ZafirelData" / "AvatarData_1.es3"));

    Restart();
    ASSERT_TRUE(WorksData::GetInstance().OrvikDataDic.contains(1));
    const ZafirelData& saved = WorksData::GetInstance().OrvikDataDic.at(1);
    EXPECT_EQ(saved.RoleName, "Ann");
    EXPECT_EQ(saved.DressBodyDataDic->at(BigEquipType::Hair).at(1), 71000201);
    OpenDress(OpenDressType::Dress);
    EXPECT_EQ(Worn(2), std::vector<int>{71000201});
    EXPECT_EQ(ShownName(), "Ann");
}

TEST_F(DressBarsTest, AnUnreadableWorkFileIsSkippedAndTheOtherSlotsStay) {
    Boot();
    auto& works = WorksData::GetInstance();
    for (int slot : {0, 2}) {
        // This save overload writes to the current slot, so the slot is chosen before each save.
        works.WorksID(slot);
        ZafirelData data;
        data.RoleName = "slot" + std::to_string(slot);
        works.SaveAvatarDressData(data);
    }
    const auto folder = game->dataDir() / "ZafirelData";
    // Each stream is a temporary that closes at the end of its statement, so the contents are on
    // disk before the restart reads the folder.
    std::ofstream(folder / "AvatarData_0.es3", std::ios::trunc) << "{ not a save file";
    std::ofstream(folder / "AvatarData_1.es3.tmp") << "{}";
    // The name has the right form but lies beyond slots 0 to 2; the size check at the end shows
    // that it was not loaded.
    std::ofstream(folder / "AvatarData_7.es3") << "{}";
    Restart();
    const auto& loaded = WorksData::GetInstance().OrvikDataDic;
    EXPECT_FALSE(loaded.contains(0)) << "the unreadable slot is skipped";
    EXPECT_FALSE(loaded.contains(1)) << "a temporary file is no slot";
    ASSERT_TRUE(loaded.contains(2));
    EXPECT_EQ(loaded.at(2).RoleName, "slot2");
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(DressBarsTest, AGrowthSuitIsWrittenIntoSlotOneWithoutChangingTheCurrentSlot) {
    Boot();
    auto& works = WorksData::GetInstance();
    // A slot other than 1 is made current, so a suit written to the current slot by mistake would
    // show up.
    works.WorksID(2);
    GrowupJsonObject row;
    row.suitReward = "71000201#71000403";
    row.hairColor = "111111#222222";
    row.skinColor = "F6D2B8";
    // The overload for a growth row: it splits the pieces and the two hair colours at '#' and
    // stores them in slot 1.
    works.SaveAvatarDressData(row);
    EXPECT_EQ(works.WorksID(), 2);
    Restart();
    const ZafirelData& saved = WorksData::GetInstance().OrvikDataDic.at(1);
    EXPECT_EQ(saved.RoleName, "Mira") << "character row 2 names a new slot 1";
    EXPECT_EQ(saved.DressBodyDataDic->at(BigEquipType::Hair).at(1), 71000201);
    EXPECT_EQ(saved.DressBodyDataDic->at(BigEquipType::Dress).at(1), 71000403);
    EXPECT_EQ(saved.FrontHairColor, "111111");
    EXPECT_EQ(saved.BackHairColor, "222222");
    EXPECT_EQ(saved.BodyColor, "F6D2B8");
}

// A suit takes off only what its pieces displace: hair, face and mouth are
// never lost, whatever slot 1 held before.
TEST_F(DressBarsTest, AGrowthSuitKeepsWhatItDoesNotCoverAndNeverLeavesTheCharacterBald) {
    using B = BigEquipType;
    struct Case {
        const char* name;
        // No record and a record with gaps are different cases: the first starts from the default
        // character, the second keeps what it has and only gets a missing head filled in.
        std::optional<DressBodyMap> before;  // slot 1's record; none: no record
        const char* suit;
        DressBodyMap after;
    };
    const Case cases[] = {
        {"a new slot 1: character row 2 with the suit's top and skirt", std::nullopt, "71000554#71000604",
         {{B::Hair, {{1, 71000202}}}, {B::Face, {{1, 71000302}}}, {B::shirt, {{1, 71000554}}}, {B::skirt, {{1, 71000604}}},
          {B::Shoes, {{1, 71000803}}}, {B::Bag, {{1, 71001402}}}, {B::Mouth, {{1, 71001702}}}}},
        {"a top displaces the dress, the rest stays", DressBodyMap{{B::Hair, {{1, 71000201}}}, {B::Face, {{1, 71000301}}},
          {B::Mouth, {{1, 71001701}}}, {B::Dress, {{1, 71000401}}}, {B::Glasses, {{1, 71001201}}}},
         "71000554#71000604",
         {{B::Hair, {{1, 71000201}}}, {B::Face, {{1, 71000301}}}, {B::Mouth, {{1, 71001701}}}, {B::shirt, {{1, 71000554}}},
          {B::skirt, {{1, 71000604}}}, {B::Glasses, {{1, 71001201}}}}},
        {"a dress displaces top and trousers", DressBodyMap{{B::Hair, {{1, 71000201}}}, {B::Face, {{1, 71000301}}},
          {B::Mouth, {{1, 71001701}}}, {B::shirt, {{1, 71000551}}}, {B::Pants, {{1, 71001131}}}},
         "71000404",
         {{B::Hair, {{1, 71000201}}}, {B::Face, {{1, 71000301}}}, {B::Mouth, {{1, 71001701}}}, {B::Dress, {{1, 71000404}}}}},
        {"a bald record gets the default head back", DressBodyMap{{B::Dress, {{1, 71000401}}}, {B::Mouth, {}}}, "71000804",
         {{B::Hair, {{1, 71000202}}}, {B::Face, {{1, 71000302}}}, {B::Mouth, {{1, 71001702}}}, {B::Dress, {{1, 71000401}}},
          {B::Shoes, {{1, 71000804}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        auto& works = WorksData::GetInstance();
        if (c.before) {
            ZafirelData old;
            old.RoleName = "Mine";
            old.DressBodyDataDic = c.before;
            // The record goes to the current slot, and slot 1 is the one the suit will be merged
            // into.
            works.worksID = 1;
            works.SaveAvatarDressData(old);
        }
        GrowupJsonObject row;
        row.suitReward = c.suit;
        works.SaveAvatarDressData(row);
        // The comparison uses what was read back from disk, not what the merge left in memory.
        Restart();
        DressBodyMap saved = *WorksData::GetInstance().OrvikDataDic.at(1).DressBodyDataDic;
        // A displaced category may remain with an empty inner map. Dropping those leaves only what
        // is worn, so the maps can be compared directly.
        std::erase_if(saved, [](const auto& entry) { return entry.second.empty(); });
        EXPECT_EQ(saved, c.after);
        // Every case boots its own game, so this one has to be gone, along with its saved slot 1,
        // before the next begins.
        game.reset();
        ResetGameState();
    }
}

// The shipped suits are whole looks, and what the reward pop-up pictures (the
// suit alone) is what the character wears once it is put on a new slot 1.
TEST_F(DressBarsTest, EveryShippedGrowthSuitIsAWholeLookWornAsPictured) {
    Boot();
    TZ::TableMap<int, GrowupJsonObject> stages;
    TZ::TableManager::Instance().LoadTable("Table/grow_up_new", stages);
    ASSERT_FALSE(stages.empty());
    for (const auto& [id, row] : stages) {
        SCOPED_TRACE(id);
        // Each stage starts without a slot 1 record, or pieces of the stage before would be merged
        // into it.
        WorksData::GetInstance().OrvikDataDic.erase(1);
        WorksData::GetInstance().SaveAvatarDressData(row);
        // Empties the worn outfit; the loop then puts on the saved pieces one by one, so the
        // completeness check below judges this suit alone.
        DressBodyData::GetInstance().InitDressBodyData();
        std::set<int> worn;
        for (const auto& [big, slots] : *WorksData::GetInstance().OrvikDataDic.at(1).DressBodyDataDic)
            for (const auto& [slot, dress] : slots) {
                worn.insert(dress);
                DressBodyData::GetInstance().WearDressBodyData(dress);
            }
        const std::vector<int> suit = IdList::ParseInts(row.suitReward);
        // Equal sets prove both directions: no default piece is left beside the suit, and no piece
        // of the suit has displaced another.
        EXPECT_EQ(worn, std::set<int>(suit.begin(), suit.end()));
        EXPECT_TRUE(DressBodyData::GetInstance().ChooseDressPreview()) << "hair, face, mouth and a whole outfit";
    }
}

TEST_F(DressBarsTest, CloseGoesHomeAtOnceWhenNothingChanged) {
    OpenDress(OpenDressType::Dress);
    // Nothing was touched since opening, so no question may come up; the wait covers the whole way
    // home.
    game->tap(Bar("TopFunction/closeBtn"));
    game->advance(5);
    EXPECT_FALSE(IsOpen("DressPanel"));
    EXPECT_TRUE(IsOpen("Main"));
}

TEST_F(DressBarsTest, CloseAfterAChangeAsksFirstAndTheConfirmationLeavesUnsaved) {
    OpenDress(OpenDressType::Dress);
    Wear(2, 71000201);
    game->tap(Bar("TopFunction/closeBtn"));
    game->advance(1);
    // The question appears over the dressing screen, which must stay open until the player
    // answers.
    EXPECT_TRUE(IsOpen("DressPanel"));
    ASSERT_TRUE(IsOpen("HintPanel"));
    game->tap("CanvasRoot/CanvasWindows/HintPanel/bg/yesBtn");
    game->advance(5);
    EXPECT_FALSE(IsOpen("DressPanel"));
    EXPECT_TRUE(IsOpen("Main"));
    // Confirming means leaving without saving, so slot 1 still has no record although the hair was
    // changed.
    EXPECT_FALSE(WorksData::GetInstance().OrvikDataDic.contains(1)) << "nothing was saved";
}

// The limit counts UTF-16 units, not bytes or visible characters. Eighteen Chinese characters are
// cut to 16, while nine emoji of two units each, 18 in all, are cut to eight.
TEST(DressNames, ANameLosesControlCharactersAndStopsAtSixteenUnits) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Lina", "Lina"},
        {"An\tn\n", "Ann"},
        {"12345678901234567890", "1234567890123456"},
        {"小花小花小花小花小花小花小花小花小花", "小花小花小花小花小花小花小花小花"},
        {"😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀"},  // two units each
    };
    for (const auto& c : cases) EXPECT_EQ(TopFunction::CleanName(c.in), c.out) << c.in;
}

// Needs no started game, as Countdown is static: 125 seconds are 2 x 60 + 5, and both parts are
// padded to two digits.
TEST(DressCountdown, MinutesAndSecondsWithLeadingZeros) {
    EXPECT_EQ(TopFunction::Countdown(600), "10:00");
    EXPECT_EQ(TopFunction::Countdown(59), "00:59");
    EXPECT_EQ(TopFunction::Countdown(125), "02:05");
}

}  // namespace
}  // namespace dress_test
