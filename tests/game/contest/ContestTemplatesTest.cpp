/*
 * Instantiates the contest screen templates under a canvas of the booted game and checks that the
 * child paths listed for each can be found. Cases builds the table of templates and paths, with
 * WithPrefix filling in groups that repeat under several nodes, and the first test walks that
 * table. The second test checks the size of the picture strip. A child renamed or moved in a
 * template shows up here by its path.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "tests/game/dress/GameFixture.h"

namespace {

// One template and the children expected in it, each path given relative to the instantiated root.
struct TemplateCase {
    const char* path;
    std::vector<std::string> children;
};

// Joins by plain concatenation and adds no separator, so the prefix must end in a slash:
// "bg/NPCBan/BodyPoint/" and "click" give "bg/NPCBan/BodyPoint/click".
std::vector<std::string> WithPrefix(const std::string& prefix, const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(prefix + p);
    return out;
}

std::vector<TemplateCase> Cases() {
    // Names found under both sides' BodyPoint. Children that differ by side, such as PlayerSlider
    // and NPCSlider, or that only the player has, such as PetNode, are spelled out in the list
    // below.
    const std::vector<std::string> bodyPoint = {"click", "Text", "win", "point0", "point1", "point2", "point3"};
    auto score = std::vector<std::string>{
        "bg/PlayerBan/BodyPanel", "bg/NPCBan/BodyPanel", "bg/DialogView/dialogPanel", "bg/DialogView/dialogPanel2",
        "bg/PlayerBan/BodyPoint/PlayerSlider", "bg/NPCBan/BodyPoint/NPCSlider", "bg/PlayerBan/BodyPoint/PetNode",
        "bg/PlayerBan/BodyPoint/PetPoint/Text", "bg/PlayerBan/nameBan/spr", "bg/NPCBan/nameBan/spr",
        "bg/PlayerBan/nameBan/Text", "bg/NPCBan/nameBan/Text", "bg/PlayerBan/BounsBan/star/Text",
        "bg/NPCBan/BounsBan/star/Text"};
    for (const char* side : {"bg/PlayerBan/BodyPoint/", "bg/NPCBan/BodyPoint/"})
        for (const auto& p : WithPrefix(side, bodyPoint)) score.push_back(p);

    auto end = std::vector<std::string>{
        "bg/winBan/light", "bg/winBan/title/Text", "bg/loseBan/title/Text", "bg/GoldBan/Roulette/Panel/arrow",
        "bg/BodyPanel", "bg/PetNode", "bg/goldbg/Text", "bg/GoldBan/heartbg/Text", "bg/GoldBan/goldBtn/gold/Text",
        "bg/GoldBan/goldBtn/ad/Text", "bg/GoldBan/noBtn", "bg/goldBtn/Text", "bg/goldBtn/Image", "bg/Progress/Gift",
        "bg/Progress/ReturnBtn", "bg/Progress/AgainBtn", "bg/Progress/heartBtn/Text", "bg/Progress/List/Scene/Icon",
        "bg/Progress/List/Scene/tip/TipTxt"};
    // The roulette labels count from 1, so this adds Text1 to Text7 and no Text0.
    for (int i = 1; i <= 7; ++i) end.push_back("bg/GoldBan/Roulette/Panel/Text" + std::to_string(i));
    // Both progress rows carry the same bar, so four paths under two nodes add eight entries,
    // among them "bg/Progress/List/Suit/bg/pro/Ani".
    for (const char* node : {"bg/Progress/List/Suit/", "bg/Progress/List/Scene/"})
        for (const auto& p : WithPrefix(node, {"bg/ProgressTxt", "bg/pro", "bg/pro/Ani", "bg/pro/Ani/effect_jindutiao"}))
            end.push_back(p);

    return {
        {"Prefabs/PK/ThemePanel",
         {"bg/middle/Mask/themeContet", "bg/top/roleBan/spr", "bg/top/npcBan/spr", "bg/top/roleBan/nameBan/Text",
          "bg/top/npcBan/nameBan/Text", "bg/down/startBtn/Text", "bg/down/againBtn/Text", "bg/middle/SceneTitle/Text",
          "bg/mb"}},
        {"Prefabs/PK/PKLoadingPanel",
         {"bg/PlayerHeadBan/spr", "bg/NPCHeadBan/spr", "bg/PlayerHeadBan/Text", "bg/NPCHeadBan/Text"}},
        {"Prefabs/PK/PKWaitPanel",
         {"bg/BodyPanel", "bg/DialogView/dialogPanel", "bg/DialogView/dialogPanel2", "bg/TimeBan/ban/Text",
          "bg/TimeBan/title/Text", "bg/TimeBan/TextBan/Text"}},
        {"Prefabs/PK/PKScorePanel", score},
        {"Prefabs/PK/PKEndPanel", end},
        {"Prefabs/PK/PKNewScenePanel", {"bg/BigIcon", "bg/Tips", "bg/SureBtn/Text"}},
        {"Prefabs/Main/GuidePKPanel", {"Bg/YesBtn/Text", "Bg/NoBtn/Text", "Bg/title/Text"}},
    };
}

class ContestTemplatesTest : public dress_test::GameFixture {};

TEST_F(ContestTemplatesTest, EveryContestScreenCarriesTheChildrenItLooksUp) {
    auto& h = Boot();
    engine::Node* parent = h.find("CanvasRoot/CanvasAD");
    ASSERT_NE(parent, nullptr);
    for (const auto& c : Cases()) {
        engine::Node* view = engine::InstantiatePath(c.path, parent);
        // A template that fails to load ends the test here, since there is no view to search. A
        // missing child only records a failure, so one run reports every missing child of the
        // templates it reaches.
        ASSERT_NE(view, nullptr) << c.path;
        for (const auto& child : c.children) EXPECT_NE(view->Find(child), nullptr) << c.path << ": " << child;
    }
}

TEST_F(ContestTemplatesTest, TheSceneStripHoldsThreePictures) {
    auto& h = Boot();
    engine::Node* view = engine::InstantiatePath("Prefabs/PK/ThemePanel", h.find("CanvasRoot/CanvasAD"));
    ASSERT_NE(view, nullptr);
    // The count must match exactly, so an extra picture fails just as a missing one does.
    EXPECT_EQ(view->Find("bg/middle/Mask/themeContet")->childCount(), 3u);
}

}  // namespace
