/*
 * Draws the base character with the real renderer and judges the picture by single pixels. The
 * outfit and colours come from the shipped tables, are put on a SpineItem, and the sample points
 * are worked out from the skeleton's slots. Each point is read once with the character hidden and
 * once with it shown, so a difference proves that something was drawn there. Pose, hiding and
 * reading depend on a frame being stepped between them.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/tables/TableManager.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/tables/CharacterJsonObject.h"
#include "game/dress/tables/ColorJsonObject.h"
#include "platform/engine/Node.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/Slot.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The loop runs one past the last character so that the final piece is pushed too; an empty
    // text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == sep) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Screen point (origin bottom-left) of the centre of what a slot shows.
engine::Vec2 SlotCentre(SpineItem& role, const std::string& slotName) {
    // The slot must exist and show something, as neither pointer is checked. The attachment's
    // offset goes through the bone's world transform first and then the node's, which ends in
    // screen coordinates.
    skeleton::Slot* slot = role.GetSlot(slotName);
    const auto& attachment = slot->attachment();
    const skeleton::Bone& bone = role._Skeleton()->bones()[static_cast<size_t>(slot->bone())];
    return role._SkeletonView->node()->TransformPoint(bone.world.Apply({attachment->x, attachment->y}));
}

struct Rgb {
    int r, g, b;
};
Rgb Pixel(render::Renderer& renderer, engine::Vec2 p) {
    std::vector<uint32_t> px;
    EXPECT_TRUE(renderer.ReadPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, px));
    // The channels are read as bytes in memory order, red first, and alpha is dropped.
    const auto* bytes = reinterpret_cast<const uint8_t*>(px.data());
    return {bytes[0], bytes[1], bytes[2]};
}
// The tolerance holds for each channel by itself, not for the sum.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

using BaseCharacterRenderTest = GameFixture;

// The shipped base body in the first default outfit and colours, drawn by
// the real renderer from the packed bundles.
TEST_F(BaseCharacterRenderTest, TheBaseCharacterInTheDefaultOutfitDrawsItsBodyAndHair) {
    testing_support::HarnessOptions options;
    // Must be set before Boot: the renderer is dereferenced further down.
    options.render = true;
    Boot(options);
    TZ::TableMap<int, CharacterJsonObject> characters;
    TZ::TableMap<int, ColorJsonObject> colours;
    TZ::TableManager::Instance().LoadTable("Table/default_character", characters);
    TZ::TableManager::Instance().LoadTable("Table/total_color", colours);
    ASSERT_TRUE(characters.Find(1) && colours.Find(1));

    engine::Node* stage = engine::Node::Create("Stage", game->find("CanvasRoot/CanvasWindows"));
    stage->SetLocalPosition({0, -300, 0});
    game->step();
    render::Renderer& renderer = *game->game().renderer();

    auto role = SpineItem::Create("10001", stage, true, true);
    ASSERT_NE(role->_Skeleton(), nullptr) << "the base rig bundle";
    for (const std::string& id : Split(characters.Find(1)->initialDressup, '#')) role->WearOn(id);
    // The front colour comes first and the back colour second; at() throws if the row names only
    // one.
    const auto hair = Split(characters.Find(1)->hairColor, '#');
    role->BodyColorID(colours.Find(1)->SkinColor);
    role->FrontHairColorID(hair.at(0));
    role->BackHairColorID(hair.at(1));
    ASSERT_NE(role->GetSlot("bang")->attachment(), nullptr) << "the default hair is worn";
    ASSERT_NE(role->GetSlot("hairback")->attachment(), nullptr) << "with its back hair";

    // The same points before and after the character is drawn.
    role->_SkeletonView->node()->SetActive(false);
    // A frame hidden and a frame shown let the pose settle before the slot centres are taken.
    // Measured earlier, the points could miss the parts they are meant for.
    game->step();
    role->_SkeletonView->node()->SetActive(true);
    game->step();  // the coat rule, if any, and the pose
    const engine::Vec2 body = SlotCentre(*role, "body");
    const engine::Vec2 bang = SlotCentre(*role, "bang");
    role->_SkeletonView->node()->SetActive(false);
    game->step();
    // Read while the character is hidden, so these are the colours of the background alone.
    const Rgb bodyBefore = Pixel(renderer, body), bangBefore = Pixel(renderer, bang);
    role->_SkeletonView->node()->SetActive(true);
    game->step();

    const auto file = std::filesystem::path(QUEN_BINARY_DIR) / "test-output" / "dress_base_character.png";
    std::filesystem::create_directories(file.parent_path());
    // Saved before the colour checks, so a failing run still leaves a picture to look at.
    ASSERT_TRUE(game->game().Screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    const Rgb bodyAfter = Pixel(renderer, body), bangAfter = Pixel(renderer, bang);
    // A change of more than 8 in one channel is enough to count as drawn.
    EXPECT_FALSE(Near(bodyAfter, bodyBefore, 8)) << "something is drawn over the body's centre";
    EXPECT_FALSE(Near(bangAfter, bangBefore, 8)) << "the front hair is drawn";
    // Both arms hang in front of the clothes: the two hands show the same skin.
    const Rgb handR = Pixel(renderer, SlotCentre(*role, "handR1"));
    const Rgb handL = Pixel(renderer, SlotCentre(*role, "handL1"));
    // Comparing the hands with each other needs no fixed skin colour: a sleeve or skirt drawn over
    // one of them makes the two differ.
    EXPECT_TRUE(Near(handR, handL, 8)) << "right hand " << handR.r << "," << handR.g << "," << handR.b << " left hand "
                                       << handL.r << "," << handL.g << "," << handL.b;
    // The hair is tinted brown (6B3E26): red over green over blue.
    EXPECT_GT(bangAfter.r, bangAfter.g);
    // Together with the check above this tests the order of the channels only, so shading and
    // blending may shift the exact values.
    EXPECT_GT(bangAfter.g, bangAfter.b);
}

}  // namespace
}  // namespace dress_test
