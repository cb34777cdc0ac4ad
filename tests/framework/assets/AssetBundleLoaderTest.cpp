/*
 * Checks how sprites, textures and prefabs are found in bundle files and resource folders, and how
 * long they stay cached. Each loader test writes real bundle files into a temporary streaming
 * folder, asks the loader for assets by group or item name, and reads the disk look-up counter to
 * tell a cached answer from a fresh one. Unloading is the turning point: it closes bundles and
 * forgets absences, while assets already handed out live on. The last tests cover the manager that
 * owns the loader and the static helpers that go through it.
 */
#include "framework/assets/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include "framework/assets/LoaderManager.h"
#include "framework/save/EaseUse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "tests/framework/assets/AssetFixture.h"

namespace {

using assetstest::AssetFixture;
using assetstest::SolidPng;
using engine::BundleEntryKind;
using engine::Sprite;

class AssetBundleLoaderTest : public ::testing::Test {
protected:
    // Members are built in the order declared, and the loader takes its folder from the fixture,
    // so the fixture must stay in front of it.
    AssetFixture fx;
    TZ::AssetBundleLoader loader;
    engine::LogCapture logs;

    AssetBundleLoaderTest() : loader(fx.streaming.path()) {
        // The pictures differ in size and colour, so a test can tell from a sprite's width or
        // pixel which one it was given.
        fx.WriteBundle("thumb/PublicUI", {{"pop_set_btn_on", BundleEntryKind::Picture, SolidPng(4, 2, 0, 200, 0)},
                                          {"pop_set_btn_off", BundleEntryKind::Picture, SolidPng(3, 3, 90, 90, 90)}});
        fx.WriteBundle("item/Coat01", {{"Coat01", BundleEntryKind::Picture, SolidPng(8, 5, 200, 40, 40)}});
    }
};

TEST_F(AssetBundleLoaderTest, GroupSpriteByName) {
    auto on = loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "pop_set_btn_on");
    auto off = loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "pop_set_btn_off");
    ASSERT_TRUE(on && off);
    EXPECT_EQ(on->name, "pop_set_btn_on");
    EXPECT_EQ(on->size().x, 4);
    EXPECT_EQ(on->texture->At(0, 0), engine::PackRGBA(0, 200, 0, 255));
    EXPECT_EQ(off->size().x, 3);
    // Both sprites come from the same group, so the second request was served by the bundle opened
    // for the first.
    EXPECT_EQ(loader.ABDict().diskLookups(), 1) << "one group, one file";
    EXPECT_EQ(loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "no_such_sprite"), nullptr);
    EXPECT_EQ(loader.GetGroupAssetsFromAB<engine::AudioClip>("PublicUI", "pop_set_btn_on"), nullptr) << "a picture is no clip";
}

TEST_F(AssetBundleLoaderTest, ItemAssetOpensTheLowerCasedFileAndLoadsTheNameAsGiven) {
    auto coat = loader.GetABAsset<Sprite>("Coat01");
    ASSERT_TRUE(coat);
    EXPECT_EQ(coat->name, "Coat01");
    // The file name is lower-cased, but the cache key and the asset name inside the bundle keep
    // their capitals.
    EXPECT_TRUE(std::filesystem::exists(fx.streaming.path() / "item/coat01.bytes"));
    EXPECT_TRUE(loader.ABDict().IsCached("item/Coat01"));
    EXPECT_TRUE(loader.GetABAsset<engine::Texture>("Coat01"));
}

TEST_F(AssetBundleLoaderTest, MissingBundleIsLookedUpOnceUntilTheNextUnload) {
    EXPECT_EQ(loader.GetABAsset<Sprite>("Hat99"), nullptr);
    EXPECT_EQ(loader.GetABAsset<Sprite>("Hat99"), nullptr);
    EXPECT_EQ(loader.GetGroupAssetsFromAB<Sprite>("NoGroup", "x"), nullptr);
    EXPECT_EQ(loader.GetGroupAssetsFromAB<Sprite>("NoGroup", "y"), nullptr);
    // Four requests name two missing bundles, and each absence costs one look-up and one log line.
    // Asking the same group for "y" instead of "x" does not search again.
    EXPECT_EQ(loader.ABDict().diskLookups(), 2);
    EXPECT_EQ(logs.Count("bundle file missing"), 2);

    // The file appears later (a new download): the absence holds until the unload.
    fx.WriteBundle("item/Hat99", {{"Hat99", BundleEntryKind::Picture, SolidPng(2, 2, 1, 2, 3)}});
    EXPECT_EQ(loader.GetABAsset<Sprite>("Hat99"), nullptr);
    // The unload also clears the remembered absence, which lets the next request find the new
    // file.
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.GetABAsset<Sprite>("Hat99"));
}

TEST_F(AssetBundleLoaderTest, NamesDifferingInCaseAreTwoCacheEntriesOfOneFile) {
    auto a = loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "pop_set_btn_on");
    auto b = loader.GetGroupAssetsFromAB<Sprite>("publicui", "pop_set_btn_on");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(loader.ABDict().IsCached("thumb/PublicUI"));
    EXPECT_TRUE(loader.ABDict().IsCached("thumb/publicui"));
    // Both spellings lead to the same lower-cased file, but the cache compares names as given, so
    // the file is opened twice and yields two separate bundle objects.
    EXPECT_EQ(loader.ABDict().diskLookups(), 2);
    EXPECT_NE(loader.GetAB("thumb/PublicUI"), loader.GetAB("thumb/publicui"));
}

TEST_F(AssetBundleLoaderTest, UnloadKeepsLoadedSpritesUsableAndReopensOnDemand) {
    auto on = loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "pop_set_btn_on");
    auto coat = loader.GetABAsset<Sprite>("Coat01");
    // A weak pointer watches the bundle without keeping it open; a shared one held here would hide
    // whether the unload let it go.
    std::weak_ptr<engine::Bundle> group = loader.GetAB("thumb/PublicUI");
    ASSERT_TRUE(on && coat && !group.expired());

    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(group.expired()) << "the bundle is closed";
    EXPECT_FALSE(loader.ABDict().IsCached("thumb/PublicUI"));
    // This is the last pixel of the 4 by 2 picture, read after its bundle is gone: the sprite
    // holds its texture by itself.
    EXPECT_EQ(on->texture->At(3, 1), engine::PackRGBA(0, 200, 0, 255));
    EXPECT_EQ(coat->texture->width, 8);

    const int before = loader.ABDict().diskLookups();
    auto again = loader.GetGroupAssetsFromAB<Sprite>("PublicUI", "pop_set_btn_on");
    ASSERT_TRUE(again);
    EXPECT_EQ(loader.ABDict().diskLookups(), before + 1);
    EXPECT_NE(again, on) << "reloaded from the reopened file";
}

TEST_F(AssetBundleLoaderTest, NamesLeadingOutsideTheStreamingFolderAreRefused) {
    // With the item folder in front, "item/../secret" would lead to this very bundle. Since it
    // exists, a null result shows a refusal and not a mere absence.
    fx.WriteBundle("secret", {{"secret", BundleEntryKind::Picture, SolidPng(1, 1, 0, 0, 0)}});
    for (const std::string name : {"../secret", "x/../../secret", "a\\..\\..\\secret"}) {
        EXPECT_EQ(loader.GetABAsset<Sprite>(name), nullptr) << name;
        EXPECT_EQ(loader.GetGroupAssetsFromAB<Sprite>(name, "secret"), nullptr) << name;
    }
    // Six requests were made and none got as far as the disk.
    EXPECT_EQ(loader.ABDict().diskLookups(), 0);
    EXPECT_TRUE(logs.Contains("refused path"));
}

TEST_F(AssetBundleLoaderTest, PrefabsAreCachedByPathUntilTheUnload) {
    fx.WriteResource("Prefabs/Common/ToastTip.json", R"({"name": "ToastTip"})");
    auto first = loader.LoadPrefab("Prefabs/Common/ToastTip");
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["name"], "ToastTip");
    // Equal pointers mean the parsed prefab is shared, not read again. The path is given without
    // its .json ending.
    EXPECT_EQ(loader.LoadPrefab("Prefabs/Common/ToastTip"), first);
    EXPECT_EQ(loader.LoadPrefab("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(loader.LoadPrefab("../Prefabs/Common/ToastTip"), nullptr);
}

// An empty component is enough, as the manager just needs something to run the loader's start
// routine on.
class Host : public engine::Component {};

TEST(LoaderManagerTest, KeepsTheLoaderAndRunsItsStartStepOnTheHost) {
    AssetFixture fx;
    auto* node = engine::Node::Create("Launcher");
    auto* host = node->AddComponent<Host>();
    auto loader = std::make_unique<TZ::AssetBundleLoader>();
    // The address is kept before the move empties the unique_ptr, so that it can be compared
    // afterwards.
    TZ::ILoader* raw = loader.get();

    TZ::LoaderManager manager;
    manager.Init(std::move(loader), host);
    EXPECT_EQ(manager.loader(), raw);
    EXPECT_EQ(fx.runtime->routineCount(), 1u);
    fx.Step(2);
    EXPECT_EQ(fx.runtime->routineCount(), 0u) << "the start step waits one frame and ends";
}

// The convenience look-ups go to the current loader's item and group
// forms, and give nothing while no loader is set.
TEST(EaseUseTest, LoadSpriteForwardsToTheCurrentLoaderOnceOneIsSet) {
    AssetFixture fx;
    fx.WriteBundle("thumb/PublicUI", {{"pop_set_btn_on", BundleEntryKind::Picture, SolidPng(4, 2, 0, 200, 0)}});
    fx.WriteBundle("item/Coat01", {{"Coat01", BundleEntryKind::Picture, SolidPng(8, 5, 200, 40, 40)}});
    // The manager is static, so a loader left by an earlier test must go before the empty case can
    // be checked.
    TZ::LoaderManager::SetInstance(nullptr);
    EXPECT_EQ(EaseUse::LoadSprite<Sprite>("Coat01"), nullptr);
    EXPECT_EQ(EaseUse::LoadSprite<Sprite>("PublicUI", "pop_set_btn_on"), nullptr);

    // No host is passed here, and the look-ups below work without one.
    TZ::LoaderManager::Instance().Init(std::make_unique<TZ::AssetBundleLoader>(fx.streaming.path()), nullptr);
    auto coat = EaseUse::LoadSprite<Sprite>("Coat01");
    auto on = EaseUse::LoadSprite<Sprite>("PublicUI", "pop_set_btn_on");
    ASSERT_TRUE(coat && on);
    EXPECT_EQ(coat->size().x, 8) << "the item bundle's own asset";
    EXPECT_EQ(on->size().x, 4) << "the group's asset by name";
    EXPECT_EQ(EaseUse::LoadSprite<Sprite>("PublicUI", "missing"), nullptr);
    // The loader reads from this fixture's temporary folder, so it must not stay behind for later
    // tests.
    TZ::LoaderManager::SetInstance(nullptr);
}

}  // namespace
