/*
 * Drives the two photo panels with simulated taps and checks both what is on screen and what gets
 * stored. BootTo starts the game, points the gallery at a temporary folder and opens a panel; Cell
 * then finds a list entry, TapNode presses it and Shown reads one of its badges. Results are read
 * from the node tree, from the singletons that hold background and unlock state, and from the
 * calls the simulated host recorded. That state outlives a panel, so some tests close the panel or
 * restart the game to see what is kept. Time moves only through step and advance, so a check
 * placed before an advance sees the state right after the tap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/panels/PanelController.h"
#include "framework/save/SettingsStore.h"
#include "framework/utils/PictureGallery.h"
#include "game/contest/Main.h"
#include "game/contest/MainData.h"
#include "game/dress/DressData.h"
#include "game/dress/photo/CutPanel.h"
#include "game/dress/photo/DressCutPanel.h"
#include "game/dress/spine/SpineItem.h"
#include "game/meta/GuideData.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"
#include "platform/host/SimHost.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "sdk/facade/HexloSDKControl.h"
#include "tests/game/contest/HomeFixture.h"

namespace dress_test {
namespace {

// Full scene paths, for find and tap. PanelController takes the bare panel name instead, which is
// the last segment of the path.
constexpr const char* kDressCut = "CanvasRoot/CanvasWindows/DressCutPanel";
constexpr const char* kCut = "CanvasRoot/CanvasWindows/CutPanel";

// gtest builds a new fixture object for each test, so each test gets its own gallery folder and
// can count the pictures in it from zero.
class PhotoScreenTest : public home_test::HomeFixture {
protected:
    // Panel is the bare name, not a scene path. Tests that take a photo must pass options with
    // render switched on.
    testing_support::GameHarness& BootTo(const char* panel, testing_support::HarnessOptions options = {}) {
        auto& h = Boot(options);
        // The settings are reached through the running game, so the folder can be set only after
        // Boot, and it has to be set before a photo is taken.
        h.runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, gallery.path().string());
        h.advance(0.5);
        TZ::PanelController::Instance().Open(panel);
        h.advance(1.0);
        return h;
    }
    // The n-th cell (0-based) of a list under "bg".
    engine::Node* Cell(const std::string& panel, const char* list, size_t n) {
        // Gives null both for a missing list and for an index past the end, so a wrong path fails
        // in TapNode instead of reading outside the children.
        engine::Node* content = game->find(panel + "/bg/" + list + "/Viewport/Content");
        return content && n < content->childCount() ? content->child(n) : nullptr;
    }
    // The ASSERT needs a function returning void. When it fails it leaves only this helper, and
    // the calling test goes on to its own checks.
    void TapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        auto c = node->GetWorldCorners();
        const engine::Vec2 at = (c[0] + c[2]) * 0.5f;
        auto& input = game->runtime().input();
        // Press and release are queued in separate frames, so the game handles the press before
        // the release arrives.
        input.Queue({engine::PointerEvent::Kind::Down, at, 0});
        game->step();
        input.Queue({engine::PointerEvent::Kind::Up, at, 0});
        game->step();
    }
    // A null node or a missing child counts as not shown. Only the child's own active flag is
    // read, not whether its parents are active.
    static bool Shown(engine::Node* node, const char* child) {
        engine::Node* n = node ? node->Find(child) : nullptr;
        return n && n->activeSelf();
    }
    // The directory order is unspecified, so a caller may rely on files[0] only after asserting
    // that there is exactly one picture.
    std::vector<std::filesystem::path> Pictures() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(gallery.path())) out.push_back(e.path());
        return out;
    }
    testing_support::TempDir gallery;
};

TEST_F(PhotoScreenTest, PoseBackgroundAndCaptureWriteAPictureToTheGallery) {
    testing_support::HarnessOptions options;
    // The test reads the captured picture back from disk, so frames have to be drawn; tests that
    // only look at nodes leave rendering off.
    options.render = true;
    BootTo("DressCutPanel", options);
    const std::string panel = kDressCut;
    ASSERT_NE(game->find(panel + "/bg/BodyPanel/CutPanel"), nullptr);

    TapNode(Cell(panel, "actionBan", 2));  // pose3
    // Checks all six marks, not just the tapped one, so a mark left behind on another cell fails
    // too. The streamed index tells which cell was wrong.
    for (size_t n = 0; n < 6; ++n) EXPECT_EQ(Shown(Cell(panel, "actionBan", n), "check"), n == 2) << n;
    auto* screen = dynamic_cast<DressCutPanel*>(TZ::PanelController::Instance().Find("DressCutPanel"));
    ASSERT_NE(screen, nullptr);
    auto track = screen->MainRole->_SkeletonView->animationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    // Cell indices start at 0 and pose names at 1, so cell 2 plays pose3.
    EXPECT_EQ(track->animation->name, "pose3");
    // The pose is held from its first frame: both arms are already up, and stay up.
    for (double wait : {0.0, 2.0}) {
        game->advance(wait);
        skeleton::Skeleton* skel = screen->MainRole->_Skeleton();
        EXPECT_FLOAT_EQ(skel->FindBone("armR_up")->rotation, -40.f) << wait;
        EXPECT_FLOAT_EQ(skel->FindBone("armL_up")->rotation, 40.f) << wait;
    }

    TapNode(Cell(panel, "bgBan", 3));  // background 3 of "photo_sequence"
    // On this screen a choice takes effect and is stored at once: the live data and the saved
    // setting must both hold 3 without the panel being closed.
    EXPECT_EQ(MainData::GetInstance().bgID(), 3);
    EXPECT_EQ(TZ::SettingsStore::Instance().GetInt("MainBgKey"), 3);
    for (size_t n = 0; n < 6; ++n) EXPECT_EQ(Shown(Cell(panel, "bgBan", n), "check"), n == 3) << n;
    EXPECT_TRUE(Shown(Cell(panel, "actionBan", 2), "check"));  // the pose mark stays

    game->tap(panel + "/bg/photoBtn");
    // Read straight after the tap, before time advances. The loop further down finds the same
    // button active again half a second later, so the hiding lasts only for the capture.
    EXPECT_FALSE(game->find(panel + "/bg/photoBtn")->activeSelf());  // not in the picture
    game->advance(0.5);
    auto files = Pictures();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    // The host must be told about the new file exactly once, and with the very path that was
    // written.
    auto scans = game->host().Calls("scanFile");
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(std::get<std::string>(scans[0].args.at(0)), files[0].string());
    for (const char* part : {"bg/photoBtn", "bg/closeBtn", "bg/actionBan", "bg/bgBan", "bg/pictureBan"})
        EXPECT_TRUE(game->find(panel + "/" + part)->activeSelf()) << part;
    // 540 pixels wide: the preview is scaled by 1080 / 540.
    engine::TexturePtr written = engine::LoadImageFile(files[0].string());
    ASSERT_TRUE(written);
    // The expected size comes from the file on disk, so the preview and the saved picture must
    // have the same proportions. A picture 300 pixels wide would be shown 600 wide.
    const engine::Vec2 size = game->find(panel + "/bg/pictureBan/bg/spr")->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, 2.f * written->width);
    EXPECT_FLOAT_EQ(size.y, 2.f * written->height);
    // The frame is 40 wider than the picture inside it: 600 for the picture gives 640 for the
    // frame.
    EXPECT_FLOAT_EQ(game->find(panel + "/bg/pictureBan/bg")->sizeDelta().x, 2.f * written->width + 40);

    game->tap(panel + "/bg/pictureBan/closeBtn");
    EXPECT_FALSE(game->find(panel + "/bg/pictureBan")->activeSelf());
}

// Takes one photo at each of three screen sizes, with a fresh boot for each, and compares the
// preview with the size of the picture it shows.
TEST_F(PhotoScreenTest, PreviewSizeFollowsTheScreen) {
    struct Case {
        int width, height;
        bool pad;
        float scale;  // 0: the layout's own size
    };
    // A phone screen scales by width, 1080 / 720 = 1.5. The pad scales by height, 1920 / 2048 =
    // 0.9375. At 1080 wide the factor would be 1, and there the preview keeps its layout size
    // instead of taking the picture's.
    for (Case c : {Case{1080, 1920, false, 0}, Case{720, 1280, false, 1.5f}, Case{1536, 2048, true, 1920.f / 2048}}) {
        SCOPED_TRACE(c.width);
        testing_support::HarnessOptions options;
        options.render = true;
        options.width = c.width;
        options.height = c.height;
        BootTo("CutPanel", options);
        // The flag belongs to the game instance, so it is set again after each boot, and before
        // the photo whose preview depends on it.
        if (c.pad) TZ::GameLanuch::instance->IsPad = true;
        const std::string panel = kCut;
        engine::Node* spr = game->find(panel + "/bg/pictureBan/bg/spr");
        // Copied before the tap, because the photo may resize this same node.
        const engine::Vec2 layout = spr->sizeDelta();
        game->tap(panel + "/bg/photoBtn");
        game->advance(0.5);
        engine::Image* image = spr->GetComponent<engine::Image>();
        ASSERT_TRUE(image->sprite());
        const engine::Vec2 picture = image->sprite()->size();
        if (c.scale == 0) {
            EXPECT_FLOAT_EQ(spr->sizeDelta().x, layout.x);
        } else {
            EXPECT_NEAR(spr->sizeDelta().x, c.scale * picture.x, 0.01f);
            EXPECT_NEAR(spr->sizeDelta().y, c.scale * picture.y, 0.01f);
        }
        // gtest calls SetUp and TearDown only once around the body, so the loop runs them by hand
        // to boot with the next screen size. Ending on SetUp leaves the fixture ready for gtest's
        // own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(PhotoScreenTest, ALockedBackgroundUnlocksByVideoForGood) {
    BootTo("DressCutPanel");
    const std::string panel = kDressCut;
    // "photo_unlock" locks 4 and 5; the others are free.
    for (size_t n = 0; n < 6; ++n) EXPECT_EQ(Shown(Cell(panel, "bgBan", n), "Video"), n == 4 || n == 5) << n;
    // No video ready: nothing unlocks and the background stays.
    game->host().ads().Placement("dj_mfzs").ready = false;
    // Cell 5 is tried first and must stay locked, so that the unlock of cell 4 further down can be
    // told apart from one that opens every cell.
    TapNode(Cell(panel, "bgBan", 5));
    game->advance(3);
    EXPECT_TRUE(Shown(Cell(panel, "bgBan", 5), "Video"));
    EXPECT_EQ(MainData::GetInstance().bgID(), 0);

    game->host().ads().Placement("dj_mfzs").ready = true;
    // The answer comes after 2 seconds: the check right after the tap sees the cell still locked,
    // and the 3 second advance then passes the answer.
    game->host().ads().Placement("dj_mfzs").delay = 2;
    TapNode(Cell(panel, "bgBan", 4));
    EXPECT_TRUE(Shown(Cell(panel, "bgBan", 4), "Video")) << "until the video has played";
    game->advance(3);
    EXPECT_FALSE(Shown(Cell(panel, "bgBan", 4), "Video"));
    // The unlocked id is stored as text, and the background is selected in the same go, with no
    // second tap.
    EXPECT_EQ(TZ::SettingsStore::Instance().GetString("UnlockBgId"), "4");
    EXPECT_EQ(MainData::GetInstance().bgID(), 4);
    // Counts both taps: the one made while no video was ready must not have reached the host.
    EXPECT_EQ(game->host().Calls("openAd").size(), 1u);

    // After a restart the badge can be gone only if the unlock was read back from storage. Cell 5
    // is still locked, so just the stored id was opened.
    Restart();
    game->advance(0.5);
    TZ::PanelController::Instance().Open("DressCutPanel");
    game->advance(1.0);
    EXPECT_FALSE(Shown(Cell(panel, "bgBan", 4), "Video"));
    EXPECT_TRUE(Shown(Cell(panel, "bgBan", 5), "Video"));
}

// A watched video's background is kept when its answer comes after the
// photo screen is gone.
TEST_F(PhotoScreenTest, ABackgroundVideoAnsweredAfterTheScreenIsGoneStillUnlocks) {
    BootTo("DressCutPanel");
    game->host().ads().Placement("dj_mfzs").delay = 2;
    TapNode(Cell(kDressCut, "bgBan", 5));
    // Closed within the 2 second delay, so the answer arrives with no panel left to receive it.
    // The ASSERT on the missing node guards that premise.
    TZ::PanelController::Instance().Close("DressCutPanel");
    game->advance(3);
    ASSERT_EQ(game->find(kDressCut), nullptr);
    EXPECT_EQ(TZ::SettingsStore::Instance().GetString("UnlockBgId"), "5");
    TZ::PanelController::Instance().Open("DressCutPanel");
    game->advance(1.0);
    // A newly opened panel has to build its badges from the stored id, since the one that asked
    // for the video no longer exists.
    EXPECT_FALSE(Shown(Cell(kDressCut, "bgBan", 5), "Video"));
}

// The toast names the album only when the picture was written there.
TEST_F(PhotoScreenTest, APictureThatCouldNotBeWrittenSaysSoInsteadOfSaved) {
    testing_support::HarnessOptions options;
    options.render = true;
    BootTo("CutPanel", options);
    // A regular file stands where the parent folder should be, so the Pictures folder below it
    // cannot be created and the write fails on any platform.
    const std::filesystem::path blocker = gallery.path() / "not-a-folder";
    { std::ofstream(blocker) << "x"; }
    game->runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, (blocker / "Pictures").string());
    game->tap(std::string(kCut) + "/bg/photoBtn");
    game->advance(0.5);
    EXPECT_TRUE(Toasted("The photo could not be saved"));
    EXPECT_FALSE(Toasted("Photo saved to the album"));
    EXPECT_TRUE(game->find(std::string(kCut) + "/bg/pictureBan")->activeSelf());  // the preview still shows

    // The game is not restarted here, so the second photo succeeds only if the folder setting is
    // read again for each picture.
    game->runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, gallery.path().string());
    game->advance(4);  // the first toast has gone
    game->tap(std::string(kCut) + "/bg/pictureBan/closeBtn");
    game->tap(std::string(kCut) + "/bg/photoBtn");
    game->advance(0.5);
    EXPECT_TRUE(Toasted("Photo saved to the album"));
}

// The plain way out, with the server switch left as the boot set it. Waiting for a home button
// first gives the close time to finish before the panel is looked up.
TEST_F(PhotoScreenTest, LeavingThePhotoScreenReturnsHome) {
    BootTo("DressCutPanel");
    game->tap(std::string(kDressCut) + "/bg/closeBtn");
    EXPECT_TRUE(WaitShown(std::string(home_test::kMain) + "/ClickBan/bodyBtn"));
    EXPECT_EQ(TZ::PanelController::Instance().Find("DressCutPanel"), nullptr);
}

TEST_F(PhotoScreenTest, WithTheServerSwitchOnLeavingGoesThroughTheDressEndScreen) {
    BootTo("DressCutPanel");
    // Set after the boot and before the tap, because the close button is where the way out is
    // chosen.
    HexloSDKControl::Instance().Shms = "1";
    game->tap(std::string(kDressCut) + "/bg/closeBtn");
    ASSERT_TRUE(WaitShown("CanvasRoot/CanvasWindows/DressEndPanel/bg/Reward/Receive"));
    EXPECT_NE(TZ::PanelController::Instance().Find("DressCutPanel"), nullptr) << "still under the dress-end screen";
    game->tap("CanvasRoot/CanvasWindows/DressEndPanel/bg/Reward/Receive");
    EXPECT_TRUE(WaitShown(std::string(home_test::kMain) + "/ClickBan/bodyBtn")) << "home once the dress-end screen is gone";
    EXPECT_EQ(TZ::PanelController::Instance().Find("DressCutPanel"), nullptr);
    EXPECT_EQ(TZ::PanelController::Instance().Find("DressEndPanel"), nullptr);
}

// The home photo mode changes the photo being taken, never what is stored:
// leaving puts the home screen back, and a background the photo screen still
// sells for a video stays locked here, its badge shown.
TEST_F(PhotoScreenTest, HomePhotoModeStoresNothingRestoresHomeAndKeepsTheVideoLocks) {
    // Enters through the home screen instead of BootTo, because the panel must be opened by Main
    // for the home background and character to take part.
    GoHome();
    auto* home = dynamic_cast<Main*>(TZ::PanelController::Instance().Find("Main"));
    ASSERT_NE(home, nullptr);
    // Looks the node up on each call and gives an empty text when there is no sprite, so it can be
    // used before, during and after photo mode.
    auto homeBg = [&] {
        auto* image = game->find(std::string(home_test::kMain) + "/bg")->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : std::string();
    };
    const std::string before = homeBg();
    // Taken as a baseline, so videos opened on the way to the home screen do not count against the
    // check below.
    const size_t adsBefore = game->host().Calls("openAd").size();
    home->OpenCutPanel();  // the home screen's photo switch
    ASSERT_TRUE(WaitShown(std::string(kCut) + "/bg/photoBtn"));
    const std::string panel = kCut;
    ASSERT_EQ(game->find(panel + "/bg/bgBan/Viewport/Content")->childCount(), 13u);
    EXPECT_TRUE(Shown(Cell(panel, "bgBan", 0), "check"));
    // "photo_unlock" locks 4 and 5 until a video on the photo screen.
    for (size_t n = 0; n < 13; ++n) EXPECT_EQ(Shown(Cell(panel, "bgBan", n), "Video"), n == 4 || n == 5) << n;

    TapNode(Cell(panel, "actionBan", 4));  // pose5 on the home character
    // A borrowed pointer to the home character. It is used again after the panel closes, but must
    // not be used after the Restart at the end.
    SpineItem* role = MainData::GetInstance().MainRole.get();
    ASSERT_NE(role, nullptr);
    auto track = role->_SkeletonView->animationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation->name, "pose5");

    struct Tap {
        size_t cell;
        size_t marked;     // the cell marked afterwards
        const char* shown; // the background behind the character
    };
    // Cell 3 is free and takes the mark. The locked cells 5 and 4 then leave mark and background
    // at 3, and the free cell 2 moves both to 2.
    for (Tap t : {Tap{3, 3, "3"}, Tap{5, 3, "3"}, Tap{4, 3, "3"}, Tap{2, 2, "2"}}) {
        SCOPED_TRACE(t.cell);
        TapNode(Cell(panel, "bgBan", t.cell));
        EXPECT_EQ(homeBg(), t.shown);
        for (size_t n = 0; n < 13; ++n) EXPECT_EQ(Shown(Cell(panel, "bgBan", n), "check"), n == t.marked) << n;
    }
    EXPECT_EQ(MainData::GetInstance().bgID(), 0);
    // The fallback of -1 tells a key that was never written from a stored 0, which is also a valid
    // background.
    EXPECT_EQ(TZ::SettingsStore::Instance().GetInt("MainBgKey", -1), -1) << "nothing stored";
    EXPECT_EQ(game->host().Calls("openAd").size(), adsBefore) << "a locked cell offers no video here";

    game->tap(panel + "/bg/closeBtn");
    game->advance(1.0);
    EXPECT_EQ(TZ::PanelController::Instance().Find("CutPanel"), nullptr);
    EXPECT_TRUE(WaitShown(std::string(home_test::kMain) + "/ClickBan/bodyBtn")) << "the home screen is back";
    EXPECT_EQ(homeBg(), before);
    // The pose belongs to photo mode just as the background does, so the home character must have
    // left pose5 as well.
    track = role->_SkeletonView->animationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_NE(track->animation->name, "pose5");

    Restart();
    EXPECT_EQ(MainData::GetInstance().bgID(), 0);
}

TEST_F(PhotoScreenTest, HomeActionCellsPlayTheirActionAndTheFirstTouchHandsTheHintOn) {
    GoHome();
    const std::string list = std::string(home_test::kMain) + "/middle/actionBan/Viewport/Content";
    ASSERT_EQ(game->find(list)->childCount(), 4u);
    std::vector<int> continued;
    TZ::CallBack<GuideType> cb;
    // Keeps each event in order of arrival, so a single comparison at the end proves both which
    // hints came and how many. It listens before the list is opened, so an early event would show
    // up too.
    cb.invoke = [&continued](const GuideType& t) { continued.push_back(static_cast<int>(t)); };
    TZ::EventCenter::AddListener(::EventType::ContinueGuide, cb);

    // Opening the list records the action-button hint, so the first cell's hand shows.
    game->tap(std::string(home_test::kMain) + "/middle/actionBtn");
    game->advance(0.6);
    engine::Node* first = game->find(list)->child(0);
    EXPECT_TRUE(first->Find("hand")->activeSelf());
    EXPECT_FALSE(first->Find("ad")->activeSelf());

    // Cell 2 plays its action but must leave the first cell's hand alone; only a tap on the first
    // cell ends that hint.
    TapNode(game->find(list)->child(2));  // interactive3: no hint change
    EXPECT_EQ(MainData::GetInstance().MainActionName, "interactive3");
    EXPECT_TRUE(first->Find("hand")->activeSelf());
    TapNode(first);
    EXPECT_EQ(MainData::GetInstance().MainActionName, "interactive1");
    EXPECT_FALSE(first->Find("hand")->activeSelf());
    EXPECT_TRUE(GuideData::GetInstance().GetShowGuide(GuideType::ClickAction1));
    // Exactly one event in the whole test: neither opening the list nor tapping cell 2 may have
    // raised one.
    EXPECT_EQ(continued, std::vector<int>{static_cast<int>(GuideType::ClickMainBody)});
    auto track = MainData::GetInstance().MainRole->_SkeletonView->animationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation->name, "interactive1");
}

}  // namespace
}  // namespace dress_test
