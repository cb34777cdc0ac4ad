#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SimStore.h"
#include "framework/save/SettingsStore.h"
#include "framework/utils/PictureGallery.h"
#include "game/dress/DressData.h"
#include "game/dress/WorksData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MusicManager.h"
#include "game/meta/ShopData.h"
#include "game/meta/guide/GuideBase.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture.h"
#include "sdk/controllers/PayController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Pictures.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CoarseColours;
using testing_support::GameHarness;

bool Shown(const GameHarness& h, const std::string& panel) {
    for (const char* layer : {"CanvasRoot/Canvas/", "CanvasRoot/CanvasWindows/"})
        if (engine::Node* n = h.find(layer + panel); n && n->activeInHierarchy()) return true;
    return false;
}

// What the player has earned and set, as the game holds it.
struct Counts {
    int gold = 0, hearts = 0, unlocks = 0, works = 0, purchases = 0, signDays = 0, guide = 0, photos = 0, musicOn = 0;
};

int PhotosIn(const fs::path& gallery) {
    int n = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(gallery, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++n;
    return n;
}

Counts CountsNow(const fs::path& gallery) {
    Counts c;
    c.gold = CurrencyData::GetInstance().GoldNum();
    c.hearts = CurrencyData::GetInstance().HeartNum();
    if (const auto& unlocked = DressData::GetInstance().AllUnlockItem)
        for (const auto& [kind, ids] : *unlocked) c.unlocks += static_cast<int>(ids.size());
    c.works = static_cast<int>(WorksData::GetInstance().OrvikDataDic.size());
    c.purchases = static_cast<int>(ShopData::GetInstance().GetIAPUnlockData().size());
    c.signDays = static_cast<int>(TZ::SettingsStore::Instance().GetIntList("ReceiveData").size());
    c.guide = GuideManager::GetInstance().GetGuideID();
    c.photos = PhotosIn(gallery);
    c.musicOn = MusicManager::Instance().musicVolume > 0;
    return c;
}

// The screen each screenshot of the demo shows.
const std::map<std::string, std::string> kScreenAt = {
    {"02-start-screen.png", "StartPanel"},     {"04-home.png", "Main"},
    {"04c-dressing.png", "DressPanel"},        {"04d2-hair-colour.png", "DressPanel"},
    {"04d3-dressing-named.png", "DressPanel"}, {"04e-photo-screen.png", "DressCutPanel"},
    {"04f-photo-captured.png", "DressCutPanel"}, {"04g-dress-end.png", "DressEndPanel"},
    {"12-theme-head-roll.png", "ThemePanel"},
    {"15-pk-dressing.png", "DressPanel"},      {"18-pk-end.png", "PKEndPanel"},
    {"19-home-after-contest.png", "Main"},     {"08g-growth-road.png", "GrowthPanel"},
    {"08h-growth-stage.png", "GrowthRewardPanel"}, {"08i-growth-received.png", "GrowthPanel"},
    {"08j-shop.png", "ShopPanel"},             {"08k-shop-bundle-bought.png", "RewardPanel"},
    {"08l-shop-restored.png", "ShopPanel/bg/PayPanel"}, {"08d-wheel.png", "LuckyWheelPanel"},
    {"08s-sign-reward.png", "RewardPanel"},    {"08t-sign-calendar.png", "SginPanel"},
    {"06-profile.png", "HeadPanel"},           {"07-head-choice.png", "ChooseHeadPanel"},
    {"08a-photo-mode.png", "CutPanel"},        {"09-settings.png", "SetPanel"},
    {"11-home-after-settings.png", "Main"},
};

// What moves between two screenshots of the road: by exactly `by`, or by
// any amount in that direction when `exact` is off.
struct Move {
    const char* from;
    const char* to;
    int Counts::*count;
    int by;
    bool exact = true;
};
const Move kMoves[] = {
    // The dressing: the work is saved, the tutorial's dressing step done, a photo taken.
    {"04c-dressing.png", "04e-photo-screen.png", &Counts::works, 1},
    {"04-home.png", "04e-photo-screen.png", &Counts::guide, 1, false},
    {"04e-photo-screen.png", "04f-photo-captured.png", &Counts::photos, 1},
    // The full game's dress-end rewards pay their gold.
    {"04f-photo-captured.png", "12-theme-head-roll.png", &Counts::gold, 1, false},
    // The contest: an item unlocked by a video, the gold with its multiplier, the hearts.
    {"15-pk-dressing.png", "17-unlocked.png", &Counts::unlocks, 1},
    {"18-pk-end.png", "19-home-after-contest.png", &Counts::gold, 1, false},
    {"04-home.png", "19-home-after-contest.png", &Counts::hearts, 1, false},
    {"04e-photo-screen.png", "19-home-after-contest.png", &Counts::guide, 1, false},
    // The growth road's first stage: its suit and its 200 gold.
    {"08g-growth-road.png", "08i-growth-received.png", &Counts::gold, 200},
    {"08g-growth-road.png", "08i-growth-received.png", &Counts::unlocks, 1, false},
    // The shop: the bundle is one purchase and unlocks its clothes; the gold
    // pack pays 1000; the restore grants nothing twice.
    {"08j-shop.png", "08k-shop-bundle-bought.png", &Counts::purchases, 1},
    {"08j-shop.png", "08k-shop-bundle-bought.png", &Counts::unlocks, 1, false},
    {"08k-shop-bundle-bought.png", "08l-shop-restored.png", &Counts::gold, 1000},
    {"08k-shop-bundle-bought.png", "08l-shop-restored.png", &Counts::purchases, 0},
    {"08k-shop-bundle-bought.png", "08l-shop-restored.png", &Counts::unlocks, 0},
    // The wheel pays, the sign-in claims day one, the photo mode takes a photo.
    {"08d-wheel.png", "08f-wheel-prize.png", &Counts::gold, 1, false},
    {"08f-wheel-prize.png", "08t-sign-calendar.png", &Counts::signDays, 1},
    {"08a-photo-mode.png", "08b-photo-taken.png", &Counts::photos, 1},
    // Settings: the music goes off.
    {"09-settings.png", "11-home-after-settings.png", &Counts::musicOn, -1},
};

// The demo that `./run` plays without a display is the player's road on a
// fresh data folder; every screen that lands must keep it playing.
TEST(DemoScriptTest, TheDemoPlaysThePlayersRoadAndAStartAgainKeepsWhatWasEarned) {
    std::string error;
    auto script = app::ReadScriptFile(fs::path(QUEN_CONTENT_DIR) / "demo.txt", error);
    ASSERT_TRUE(script) << error;

    // The game as shipped: the host's configuration file turns the full game on.
    GameHarness h({.hostConfigFile = app::Game::DefaultHostConfigFile(), .render = true});
    const fs::path shots = h.dataDir() / "screenshots";
    const fs::path gallery = h.dataDir() / "gallery";
    fs::create_directories(shots);
    h.runtime().settings().SetString(TZ::PictureGallery::kFolderSetting, gallery.string());
    app::ScriptRunner runner(h.game(), shots, GameHarness::kDt);

    std::map<std::string, Counts> countsAt;
    size_t pictures = 0;
    for (const auto& c : *script) {
        if (c.kind == app::ScriptCommand::Kind::Quit) break;
        ASSERT_TRUE(runner.Run({c}, error)) << error;
        if (c.kind != app::ScriptCommand::Kind::Screenshot) continue;
        auto picture = engine::LoadImageFile((shots / c.argument).string());
        ASSERT_TRUE(picture) << c.argument;
        EXPECT_GT(CoarseColours(*picture), 3u) << c.argument << " is (nearly) one flat colour";
        if (auto screen = kScreenAt.find(c.argument); screen != kScreenAt.end()) {
            EXPECT_TRUE(Shown(h, screen->second)) << c.argument << " should show " << screen->second;
        }
        countsAt[c.argument] = CountsNow(gallery);
        ++pictures;
    }
    EXPECT_GT(pictures, kScreenAt.size());
    for (const auto& [shot, screen] : kScreenAt) EXPECT_TRUE(countsAt.count(shot)) << shot << " is no longer in the demo";

    // A first start's purse, then what each step of the road moves.
    ASSERT_TRUE(countsAt.count("04-home.png"));
    EXPECT_EQ(countsAt["04-home.png"].gold, CurrencyData::kFirstStartGold);
    EXPECT_EQ(countsAt["04-home.png"].works, 0);
    EXPECT_EQ(countsAt["04-home.png"].purchases, 0);
    for (const Move& m : kMoves) {
        ASSERT_TRUE(countsAt.count(m.from) && countsAt.count(m.to)) << m.from << " -> " << m.to;
        const int moved = countsAt[m.to].*m.count - countsAt[m.from].*m.count;
        if (m.exact) EXPECT_EQ(moved, m.by) << m.from << " -> " << m.to;
        else EXPECT_GT(moved * m.by, 0) << m.from << " -> " << m.to << " moved " << moved;
    }
    // The work carries the name typed in the top bar; the store's account holds the bundle.
    ASSERT_TRUE(WorksData::GetInstance().OrvikDataDic.count(1));
    EXPECT_EQ(WorksData::GetInstance().OrvikDataDic.at(1).RoleName, "Mirabelle");
    auto& store = dynamic_cast<app::SimStore&>(*TZ::PayController::Instance().payInstance);
    EXPECT_EQ(store.Owned(), std::vector<std::string>{"unlock_50_clothing"});

    // The second start resumes: everything earned and set is kept, and the
    // tutorial goes on from the step it had reached.
    const Counts earned = CountsNow(gallery);
    h.restart();
    h.advance(1);
    const Counts again = CountsNow(gallery);
    EXPECT_EQ(again.gold, earned.gold);
    EXPECT_EQ(again.hearts, earned.hearts);
    EXPECT_EQ(again.unlocks, earned.unlocks);
    EXPECT_EQ(again.works, earned.works);
    EXPECT_EQ(again.purchases, earned.purchases);
    EXPECT_EQ(again.signDays, earned.signDays);
    EXPECT_EQ(again.guide, earned.guide);
    EXPECT_EQ(again.musicOn, 0);
    EXPECT_EQ(WorksData::GetInstance().OrvikDataDic.at(1).RoleName, "Mirabelle");
    h.tap("CanvasRoot/Canvas/StartPanel/bg");
    h.advance(3);
    EXPECT_TRUE(Shown(h, "Main"));
    auto& guides = GuideManager::GetInstance();
    if (!guides.CheckGuideAllComplete()) {
        const auto& order = guides.GuideOrder;
        auto reached = std::find(order.begin(), order.end(), earned.guide);
        const int next = reached == order.end() ? order.front() : *std::next(reached);
        ASSERT_TRUE(guides.CurrentGuide);
        EXPECT_EQ(guides.CurrentGuide->Data.ID, next);
    }
}

}  // namespace
