// A comment bubble shows its row: text, likes and one to three emoji.
#include <gtest/gtest.h>

#include "game/contest/PKDialog.h"
#include "game/dress/AssetPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

// Every test gets its own bubble, built from the real template under the running game's canvas, so
// the node paths below must match that template.
class CommentBubble : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        BootContest();
        root = engine::InstantiatePath(AssetPath::PKDialog, game->find("CanvasRoot/Canvas"));
        ASSERT_NE(root, nullptr);
    }
    // Reads the node's own flag, so a hidden parent goes unnoticed. The path must exist, as the
    // result of Find is used unchecked.
    bool Shown(const char* path) const { return root->Find(path)->activeSelf(); }
    bool HasSprite(const char* path) const { return root->Find(path)->GetComponent<engine::Image>()->sprite() != nullptr; }
    engine::Node* root = nullptr;
};

TEST_F(CommentBubble, ShowsTheRowsTextLikesAndAsManyEmojiAsItNames) {
    // One dialog serves all the rows, so InitData must also hide what the row before left showing:
    // the four-name row follows a row that showed spr1.
    PKDialog dialog(root);
    const struct {
        const char* emoji;
        bool one, two, three;
    } cases[] = {
        {"emjoi_1#emjoi_2#emjoi_3", true, true, true},
        {"emjoi_1#emjoi_2", true, true, false},
        {"emjoi_4", true, false, false},
        {"emjoi_1#emjoi_2#emjoi_3#emjoi_4", false, false, false},  // too many: none
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        DialogCommentJsonObject row;
        row.text = "So cute!";
        row.emoji = c.emoji;
        row.likes = 128;
        dialog.InitData(row);
        EXPECT_EQ(Shown("Content/Head/Emjoi/spr1"), c.one) << c.emoji;
        EXPECT_EQ(Shown("Content/Head/Emjoi/spr2"), c.two) << c.emoji;
        EXPECT_EQ(Shown("Content/Head/Emjoi/spr3"), c.three) << c.emoji;
        // The sprite is asked for only where an emoji is due; a hidden image may keep or lack one.
        if (c.one) { EXPECT_TRUE(HasSprite("Content/Head/Emjoi/spr1")) << c.emoji; }
        EXPECT_EQ(root->Find("Content/Head/Count")->GetComponent<engine::Text>()->text(), "128");
        EXPECT_EQ(root->Find("Content/Text")->GetComponent<engine::Text>()->text(), "So cute!");
    }
}

TEST_F(CommentBubble, ARandomCommentComesFromTheCommentTable) {
    PKDialog dialog(root);
    // The scripted draw stands in for the random number: 3 must pick the row whose ID is 3.
    draws.Script({3});
    dialog.ResetDialogData();
    ASSERT_TRUE(dialog.data);
    EXPECT_EQ(dialog.data->ID, 3);
    EXPECT_EQ(root->Find("Content/Text")->GetComponent<engine::Text>()->text(), "Perfect for this scene");

    // The same pick through the contest's own list. It holds one dialog, matching the count of 1
    // given to ResetDialogList, and the draw of 5 must replace its row.
    pk().DialogList = {std::make_shared<PKDialog>(root)};
    draws.Script({5});
    pk().ResetDialogList(1);
    EXPECT_EQ(pk().DialogList[0]->data->ID, 5);
}

}  // namespace
}  // namespace contest_test
