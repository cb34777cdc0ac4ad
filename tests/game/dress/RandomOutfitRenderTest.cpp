// Three random outfits drawn headless with the shipped pieces, one PNG each
// under the build folder's test-output.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/dress/DressBodyData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/Slot.h"
#include "tests/game/dress/GameFixture.h"

namespace dress_test {
namespace {

// The dressed role and the outfit data are held in singletons that outlive a test, so this fixture
// clears them itself.
class RandomOutfitRender : public GameFixture {
protected:
    // The role is released while the game still runs, because its nodes belong to that game. The
    // outfit data goes last, after the base class has finished.
    void TearDown() override {
        SpineManager::GetInstance().DressRole.reset();
        GameFixture::TearDown();
        DressBodyData::SetInstance(nullptr);
    }
};

TEST_F(RandomOutfitRender, ThreeRandomOutfitsEachDressTheCharacter) {
    DressBodyData::SetInstance(nullptr);
    testing_support::HarnessOptions options;
    options.render = true;
    Boot(options);
    engine::Node* stage = engine::Node::Create("Stage", game->find("CanvasRoot/CanvasWindows"));
    stage->SetLocalPosition({0, -420, 0});
    auto role = SpineItem::Create("10001", stage, false, false);
    // Set before the first random outfit, because that call is given no character.
    SpineManager::GetInstance().DressRole = role;
    // False for a missing slot as well as for an empty one.
    auto shows = [&](const char* slot) {
        auto* s = role->GetSlot(slot);
        return s && s->attachment();
    };
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Fixed seeds 101, 102 and 103 make each outfit repeatable.
        engine::Random::Get().Seed(100 + n);
        DressBodyData::GetInstance().RandomDressForOrvik();
        game->step(2);  // clash steps run a frame after wearing
        EXPECT_TRUE(shows("bang") && shows("hairback")) << "hair with its back part";
        EXPECT_TRUE(shows("face") && shows("mouth"));
        // The body counts as covered by dress_body alone, or by lsts_body together with either
        // skirt_body or pants_body.
        EXPECT_TRUE(shows("dress_body") || (shows("lsts_body") && (shows("skirt_body") || shows("pants_body"))));
        EXPECT_TRUE(shows("shoes_legR") && shows("shoes_legL"));
        const auto file = std::filesystem::path(QUEN_BINARY_DIR) / "test-output" / ("dress_random_outfit_" + std::to_string(n) + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(game->game().Screenshot(file));
        // A floor against an empty or cut-off image; the picture's content is not compared.
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
}

}  // namespace
}  // namespace dress_test
