/*
 * Checks how SpineManager plays animations on a dressed character and how it loads its attachment
 * files and clash rules. Playing reads the name on track 0 and Shows the attachment in a slot, so
 * a test can see animation and clothing side by side. Several tests first empty the bang slot by
 * hand: if it fills again, the call has reset the skeleton and put the clothes back on. Clash
 * rules and queued animations need frames to pass, so the order of step and advance matters.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/dress/spine/SpineManager.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/Slot.h"
#include "tests/game/dress/SpineFixture.h"

namespace dress_test {
namespace {

using SpineAnimationTest = SpineFixture;

// The state belongs to the role's view, so the reference is good only while the role lives.
skeleton::AnimationState& State(SpineItem& role) { return *role._SkeletonView->animationState(); }

// Gives an empty text when the track is empty, so nothing playing can be compared like any other
// name.
std::string Playing(SpineItem& role) {
    auto entry = State(role).GetCurrent(0);
    return entry && entry->animation ? entry->animation->name : "";
}

TEST_F(SpineAnimationTest, PlayingWithDressResetsThenReWearsInOrderAndReappliesTheColours) {
    auto role = MakeCharacter();
    role->WearOn("2002");
    role->WearOn("2001");  // later: its dress_body wins
    role->WearOn("1001");
    role->WearOn("3001");
    role->BodyColorID("ffe0d0");
    role->FrontHairColorID("ff0000");
    role->BackHairColorID("0000ff");
    // Lets the clash rules from the first dressing act now, so that what is seen later comes from
    // the animation call.
    game->step();
    role->GetSlot("bang")->SetAttachment(nullptr);  // something the reset puts back

    SpineManager::GetInstance().PlayAnimationWithDress(*role, "pose1");
    EXPECT_FLOAT_EQ(role->aniTime, 0.5f);
    // The wearing order must survive, because later pieces cover earlier ones: 2002 before 2001
    // leaves dress_body_2001 on top. Wearing 1001 also brought in 1001b right behind it.
    EXPECT_EQ(role->SaveData.keys(), (std::vector<std::string>{"2002", "2001", "1001", "1001b", "3001"}));
    EXPECT_EQ(Shows(*role, "dress_body"), "dress_body_2001");
    EXPECT_EQ(Shows(*role, "bang"), "bang_1001");
    EXPECT_EQ(Shows(*role, "hairback"), "hairback_1001b");
    EXPECT_EQ(role->GetSlot("body")->color, engine::Color::FromBytes(0xff, 0xe0, 0xd0));
    // The value given to FrontHairColorID is expected on hairback, and the one given to
    // BackHairColorID on bang_colour.
    EXPECT_EQ(role->GetSlot("hairback")->color, engine::Color::FromBytes(0xff, 0, 0));
    EXPECT_EQ(role->GetSlot("bang_colour")->color, engine::Color::FromBytes(0, 0, 0xff));
    EXPECT_EQ(Shows(*role, "dress_armL_up"), "dress_armL_up_2001") << "the coat's rule acts a frame later";
    game->step();
    EXPECT_EQ(Shows(*role, "dress_armL_up"), "");

    // The pose after 0.1 s, then standing again once it has played.
    EXPECT_EQ(Playing(*role), "pose1");
    // The start delay of 0.1 s plus the 0.5 s in aniTime make 0.6 s, so after 0.75 s the pose is
    // over.
    game->advance(0.75);
    EXPECT_EQ(Playing(*role), "stand");
    EXPECT_TRUE(State(*role).GetCurrent(0)->loop);
}

TEST_F(SpineAnimationTest, OnceReplacesWhatPlaysAndIdleQueuesStand) {
    auto role = MakeCharacter();
    auto& manager = SpineManager::GetInstance();
    manager.PlayAnimationOnce(*role, "pose1");
    EXPECT_EQ(Playing(*role), "pose1");
    EXPECT_FALSE(State(*role).GetCurrent(0)->loop);
    manager.PlayAnimationIdle(*role);
    game->advance(0.6);
    EXPECT_EQ(Playing(*role), "stand");
}

TEST_F(SpineAnimationTest, WithAnimationsOffNothingPlaysButIdleStillQueuesStand) {
    auto& manager = SpineManager::GetInstance();
    // Set before the character is made, because a new one would otherwise start with stand.
    manager.DisableAni = true;
    auto role = MakeCharacter();
    EXPECT_EQ(Playing(*role), "") << "a new character shows its setup pose";

    role->WearOn("1001");
    role->GetSlot("bang")->SetAttachment(nullptr);
    // An arbitrary mark: if it is still 3 afterwards, the call returned before touching the role.
    role->aniTime = 3;
    manager.PlayAnimationWithIdle(*role, "pose1");
    manager.PlayAnimationOnce(*role, "pose1");
    EXPECT_EQ(Playing(*role), "");
    EXPECT_EQ(Shows(*role, "bang"), "") << "no reset, no re-wear";
    EXPECT_FLOAT_EQ(role->aniTime, 3);

    // Idle ignores the switch, and with nothing playing before it, stand starts at once.
    manager.PlayAnimationIdle(*role);
    EXPECT_EQ(Playing(*role), "stand");
}

TEST_F(SpineAnimationTest, AnAnimationTheDataLacksIsLoggedAndPlaysNothing) {
    auto role = MakeCharacter();
    role->WearOn("1001");
    role->GetSlot("bang")->SetAttachment(nullptr);
    role->aniTime = 3;
    SpineManager::GetInstance().PlayAnimationWithIdle(*role, "pose9");
    // Unlike the switched-off case, aniTime is written here: an unknown name sets it to 0, yet the
    // clothes are left alone.
    EXPECT_FLOAT_EQ(role->aniTime, 0);
    EXPECT_EQ(Playing(*role), "stand") << "what played goes on";
    EXPECT_EQ(Shows(*role, "bang"), "");
    EXPECT_TRUE(game->logs().Contains("pose9"));
}

using SpineDressFilesTest = GameFixture;

TEST_F(SpineDressFilesTest, TheFileListIsReadOnceAFileAndAnEmptyListIsLogged) {
    Boot();
    testing_support::TempDir streaming;
    const auto folder = streaming.path() / "SpineDressJson";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // table is loaded.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; };
    auto& manager = SpineManager::GetInstance();

    // The folder exists but holds no list yet, which must end in a log line and an empty table.
    manager.InitSpineDressTable(streaming.path());
    EXPECT_TRUE(game->logs().Contains("Spine Dress Json的文件列表集合为空"));
    EXPECT_TRUE(manager.SpineJsonDataDict.empty());

    write("SpineFileList", R"({"fileList": ["a.json", "b.json", "a.json", "../escape.json"]})");
    write("a.json", R"({"ID": "71000201", "attachList": [{"soltname": "bang", "attachname": "bang"}]})");
    write("b.json", R"({"ID": "71000301"})");
    manager.InitSpineDressTable(streaming.path());
    // Four names give two entries: the repeated a.json counts once, and the path leading out of
    // the folder is not in the table.
    ASSERT_EQ(manager.SpineJsonDataDict.size(), 2u);
    const auto& a = manager.SpineJsonDataDict.at("a.json");
    EXPECT_EQ(a.ID, "71000201");
    ASSERT_EQ(a.attachList.size(), 1u);
    EXPECT_EQ(a.attachList[0].soltname, "bang");
    EXPECT_EQ(a.attachList[0].attachname, "bang");
    EXPECT_TRUE(manager.SpineJsonDataDict.at("b.json").attachList.empty());
}

TEST_F(SpineDressFilesTest, TheClashTableIsKeyedBySlotName) {
    Boot();
    const ClashObject* rule = SpineManager::GetInstance().FindClash("coat_body");
    ASSERT_NE(rule, nullptr);
    // The rule holds null as text, so it is compared as a string.
    EXPECT_EQ(rule->equipped, "null");
    EXPECT_EQ(rule->unload.size(), 8u);
}

}  // namespace
}  // namespace dress_test
