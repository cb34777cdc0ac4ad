/*
 * Runs the picture capture and save routines in a rendering test game and checks what they leave
 * behind: PNG files in the gallery folder, toasts, scanFile calls to the host and log entries. The
 * routines are started on a routine host and need game time to finish, so the tests start them,
 * advance by a fraction of a second and then look at the results. Callbacks write into locals of
 * the test by reference, so the routines have to end before the test body does.
 */
#include <filesystem>
#include <fstream>

#include "framework/panels/ToastTip.h"
#include "framework/utils/PictureGallery.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/ui/UiFixture.h"

namespace uitest {
namespace {

// The capture reads the pixels of a drawn frame, so rendering is turned on in the options.
testing_support::HarnessOptions Rendered() {
    testing_support::HarnessOptions o;
    o.render = true;
    return o;
}

class PictureCaptureTest : public UiFixture {
protected:
    PictureCaptureTest() : UiFixture(Rendered()) {}
    std::vector<std::filesystem::path> Pictures() const {
        std::vector<std::filesystem::path> out;
        // The directory is listed in no defined order, so a test that expects more than one file
        // has to sort the result first.
        for (auto& e : std::filesystem::directory_iterator(gallery.path())) out.push_back(e.path());
        return out;
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        // The list is a pool that also holds idle views, so hidden ones and those without a text
        // are passed over.
        for (auto& tip : tools().toastTipList)
            if (tip->isShow && tip->text) out.push_back(tip->text->text());
        return out;
    }
};

TEST_F(PictureCaptureTest, ARectOfTheFinishedFrameIsWrittenAsAPngAndAnnounced) {
    // 400x300 canvas units are 200x150 screen pixels at 540x960.
    const engine::Color mint{0.2f, 0.8f, 0.6f, 1};
    engine::Node* rect = MakeRect("cutPanel", {400, 300}, &mint);
    engine::TexturePtr got;
    bool saved = false;
    // Counting the calls, not just noting that one came, makes a callback that runs twice fail the
    // test.
    int calls = 0;
    RoutineHost().StartRoutine(GardenTools::GetCanvasPicture(rect, [&](engine::TexturePtr picture, bool ok) {
        got = std::move(picture);
        saved = ok;
        ++calls;
    }));
    game().advance(0.5);

    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(saved);
    // The picture is two pixels smaller than the 200x150 on screen on each axis: 200 - 2 = 198 and
    // 150 - 2 = 148.
    EXPECT_EQ(got->width, 198);
    EXPECT_EQ(got->height, 148);
    // (99, 74) is the middle of 198x148. Red is in the lowest byte, green in the next and alpha in
    // the highest: 0.2 * 255 = 51 and 0.8 * 255 = 204.
    const uint32_t centre = got->At(99, 74);
    EXPECT_NEAR(centre & 0xFF, 51, 3);
    EXPECT_NEAR((centre >> 8) & 0xFF, 204, 3);
    EXPECT_EQ(centre >> 24, 0xFFu) << "an opaque picture";

    auto files = Pictures();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "20260101000000.png") << "UTC time of the capture, 24-hour clock";
    EXPECT_EQ(tools().scrPathName, files[0].string());
    engine::TexturePtr written = engine::LoadImageFile(files[0].string());
    ASSERT_TRUE(written) << "the file holds PNG data";
    EXPECT_EQ(written->width, 198);
    EXPECT_EQ(written->height, 148);

    auto scans = game().host().Calls("scanFile");
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(std::get<std::string>(scans[0].args.at(0)), files[0].string());
}

TEST_F(PictureCaptureTest, SavingAPictureShowsThePhotoSavedToastAndASecondGetsASuffix) {
    auto picture = engine::MakeSolidTexture(8, 6, {1, 0, 0, 1});
    std::vector<bool> done;
    RoutineHost().StartRoutine(GardenTools::SavePicture(picture, [&](bool ok) { done.push_back(ok); }));
    // Both saves fall in the same second and so want the same file name; the second one has to
    // take another.
    RoutineHost().StartRoutine(GardenTools::SavePicture(picture, [&](bool ok) { done.push_back(ok); }));
    game().advance(0.3);
    EXPECT_EQ(done, (std::vector<bool>{true, true}));
    auto files = Pictures();
    // '.' sorts before '_', so the plain name comes first and the one with the suffix second.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "20260101000000.png");
    EXPECT_EQ(files[1].filename(), "20260101000000_1.png");
    EXPECT_EQ(Toasts().front(), "Photo saved to the album");
    EXPECT_EQ(game().host().Calls("scanFile").size(), 2u);
}

TEST_F(PictureCaptureTest, AFailedWriteIsReportedToTheCallerAndLogged) {
    // A regular file stands where a parent folder is needed, so the folder "blocked/in" cannot be
    // created and the write fails.
    std::ofstream(gallery.path() / "blocked") << "a file, not a folder";
    game().runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, (gallery.path() / "blocked" / "in").string());
    std::vector<bool> done;
    RoutineHost().StartRoutine(GardenTools::SavePicture(engine::MakeSolidTexture(4, 4, {1, 1, 1, 1}), [&](bool ok) { done.push_back(ok); }));
    engine::Node* narrow = MakeRect("narrow", {4, 300});  // 2 pixels wide: an empty picture
    int captured = 0;
    RoutineHost().StartRoutine(GardenTools::GetCanvasPicture(narrow, [&](engine::TexturePtr picture, bool ok) {
        // Counted before the checks, since a failing ASSERT returns from the lambda at that point.
        ++captured;
        EXPECT_FALSE(ok);
        // On failure the caller still gets a picture object, of zero width rather than null: 2
        // pixels less the 2 trimmed leave 0.
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 0);
    }));
    game().advance(0.3);
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_EQ(captured, 1) << "the caller hears of the failure";
    EXPECT_TRUE(Toasts().empty()) << "no photo-saved toast for a photo that was not saved";
    EXPECT_TRUE(game().host().Calls("scanFile").empty());
    EXPECT_TRUE(game().logs().Contains(engine::LogLevel::Error, "cannot"));
}

}  // namespace
}  // namespace uitest
