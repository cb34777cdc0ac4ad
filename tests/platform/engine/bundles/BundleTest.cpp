/*
 * Covers asset bundles from the byte format up to the content the build produced. The format tests
 * encode and decode in memory, and the packer tests run the real tool as a child process and
 * compare the files it writes. The cache tests put small bundles into a temporary folder and count
 * disk lookups to tell a cached answer from a fresh read. The last test opens the generated
 * StreamingAssets folder itself, so the build's content must exist before these tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/bundles/BundleCache.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGenerated = QUEN_GENERATED_DIR;
// Built from kGenerated, so it must stay below it: globals in one file are initialised in order.
const fs::path kStreaming = kGenerated / "StreamingAssets";

// value() throws when the generated picture is absent, so a test stops there instead of going on
// with an empty one.
std::string Picture() { return engine::AtomicFile::Read(kGenerated / "bundles/thumb/PublicUI/hp_ic_1.png").value(); }

std::vector<engine::BundleEntry> SampleEntries() {
    // hp_ic_1 appears twice, as a picture and as a material: an entry is identified by name and
    // kind together.
    return {{"hp_ic_1", engine::BundleEntryKind::Picture, Picture()},
            {"orvik_SkeletonData", engine::BundleEntryKind::SkeletonData, R"({"bones":[]})"},
            {"orvik_Material", engine::BundleEntryKind::Material, R"({"shader":"x"})"},
            {"hp_ic_1", engine::BundleEntryKind::Material, "{}"}};
}

class BundleCacheTest : public ::testing::Test {
protected:
    // Writes a bundle where the cache will look, so file has to be the lower-cased name with
    // .bytes added.
    void Put(const std::string& file, std::vector<engine::BundleEntry> entries) {
        ASSERT_TRUE(engine::AtomicFile::Write(dir.path() / file, engine::BundleFormat::Encode(std::move(entries))));
    }
    testing_support::TempDir dir;
    // Takes its path from dir, which therefore has to be declared first; it is also destroyed
    // before the folder is.
    engine::BundleCache cache{dir.path()};
    engine::LogCapture logs;
};

TEST(BundleFormatTest, SameEntriesGiveTheSameBytesInAnyOrder) {
    auto entries = SampleEntries();
    const std::string first = engine::BundleFormat::Encode(entries);
    std::reverse(entries.begin(), entries.end());
    EXPECT_EQ(engine::BundleFormat::Encode(entries), first);
    std::string error;
    auto index = engine::BundleFormat::DecodeIndex(first, error);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->size(), 4u);
    // The longest cut lacks just one byte, so reading the index has to notice that the data ends
    // early, not only that the header is damaged.
    for (size_t cut : {size_t{3}, size_t{12}, first.size() - 1}) {
        EXPECT_FALSE(engine::BundleFormat::DecodeIndex(std::string_view(first).substr(0, cut), error)) << cut;
    }
}

TEST(BundlePackerTest, PackingTwiceGivesTheBuildsBytes) {
    testing_support::TempDir a, b;
    const fs::path packer = fs::path(QUEN_BINARY_DIR) / "tools/bundlepack/quen_bundlepack";
    // Two source roots go to the packer, the checked-in content and the generated pictures and
    // sounds. The quotes keep paths with spaces whole.
    const std::string sources = std::string(" \"") + QUEN_SOURCE_DIR + "/content/bundles\" \"" + kGenerated.string() + "/bundles\"";
    ASSERT_EQ(std::system(("\"" + packer.string() + "\" \"" + a.path().string() + "\"" + sources).c_str()), 0);
    ASSERT_EQ(std::system(("\"" + packer.string() + "\" \"" + b.path().string() + "\"" + sources).c_str()), 0);
    int compared = 0;
    for (const auto& file : fs::recursive_directory_iterator(a.path())) {
        if (!file.is_regular_file()) continue;
        const fs::path rel = fs::relative(file.path(), a.path());
        const std::string bytes = engine::AtomicFile::Read(file.path()).value();
        EXPECT_EQ(engine::AtomicFile::Read(b.path() / rel), bytes) << rel;
        // Also compared with what the build packed, so the output may not depend on the folder or
        // on the run.
        EXPECT_EQ(engine::AtomicFile::Read(kStreaming / rel), bytes) << rel;
        ++compared;
    }
    // Without this, a packer that wrote nothing would pass, as the loop would have no file to
    // compare.
    EXPECT_GT(compared, 10);
}

// A half-written source fails the pack (and so the build) by name, instead of
// packing and failing only when the game loads it.
TEST(BundlePackerTest, AHalfWrittenSourceFailsThePackNamingTheFile) {
    const fs::path packer = fs::path(QUEN_BINARY_DIR) / "tools/bundlepack/quen_bundlepack";
    // One case for each kind of source: JSON that is never closed, an empty material, and a PNG
    // cut at 40 bytes, which leaves the signature (8), the header chunk (25) and 7 bytes of the
    // next chunk.
    const std::pair<const char*, std::string> cases[] = {
        {"item/Coat01/Coat01.skel.json", R"({"bones": [{"name": "root"}, )"},
        {"item/Coat01/Coat01.mat.json", ""},
        {"thumb/Hair/71000001.png", Picture().substr(0, 40)},
    };
    for (const auto& [source, bytes] : cases) {
        SCOPED_TRACE(source);
        testing_support::TempDir root, out;
        // A sound source sits beside the broken one, so the pack has something valid to work on
        // and the error must pick out the right file.
        ASSERT_TRUE(engine::AtomicFile::Write(root.path() / "item/Fine/Fine.skel.json", R"({"bones": []})"));
        ASSERT_TRUE(engine::AtomicFile::Write(root.path() / source, bytes));
        const fs::path errors = out.path() / "errors.txt";
        // 2> sends the tool's error output to a file, where the test looks for the full path of
        // the broken source.
        const std::string command = "\"" + packer.string() + "\" \"" + (out.path() / "streaming").string() + "\" \"" +
                                    root.path().string() + "\" 2> \"" + errors.string() + "\"";
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_NE(engine::AtomicFile::Read(errors).value_or("").find((root.path() / source).string()), std::string::npos)
            << engine::AtomicFile::Read(errors).value_or("");
    }
}

TEST_F(BundleCacheTest, OpensTheLowerCasedFileAndCachesByTheNameAsAsked) {
    Put("thumb/publicui.bytes", SampleEntries());
    auto bundle = cache.Get("thumb/PublicUI");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(cache.Get("thumb/PublicUI"), bundle);
    EXPECT_EQ(cache.diskLookups(), 1);
    auto other = cache.Get("thumb/publicUI");  // another spelling is another entry
    EXPECT_TRUE(other);
    EXPECT_NE(other, bundle);
    EXPECT_EQ(cache.diskLookups(), 2);
}

TEST_F(BundleCacheTest, MissingBundleIsLookedUpOnDiskOnceUntilUnload) {
    EXPECT_FALSE(cache.Get("item/Nothing"));
    // Load goes through the same memory of missing bundles as Get, so the two calls cost one
    // lookup.
    EXPECT_FALSE(cache.Load<engine::Sprite>("item/Nothing", "Nothing"));
    EXPECT_EQ(cache.diskLookups(), 1);
    Put("item/nothing.bytes", SampleEntries());
    EXPECT_FALSE(cache.Get("item/Nothing"));  // still remembered as absent
    // Unloading forgets the misses as well as the bundles, so the file added meanwhile is found by
    // a second lookup.
    cache.UnloadAll();
    EXPECT_TRUE(cache.Get("item/Nothing"));
    EXPECT_EQ(cache.diskLookups(), 2);
}

TEST_F(BundleCacheTest, AssetsByNameAndKind) {
    Put("thumb/g.bytes", SampleEntries());
    auto bundle = cache.Get("thumb/g");
    ASSERT_TRUE(bundle);
    auto sprite = bundle->LoadSprite("hp_ic_1");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), engine::Vec2(64, 64));
    // The sprite and the texture call share one texture object; the picture is not decoded into a
    // second one.
    EXPECT_EQ(bundle->LoadTexture("hp_ic_1"), sprite->texture);
    EXPECT_EQ(bundle->LoadSkeletonData("orvik_SkeletonData")->text, R"({"bones":[]})");
    EXPECT_EQ(bundle->Load<engine::MaterialAsset>("orvik_Material")->text, R"({"shader":"x"})");
    // The material of this name, not the picture loaded above.
    EXPECT_EQ(bundle->LoadMaterial("hp_ic_1")->text, "{}");
    EXPECT_FALSE(bundle->LoadSprite("orvik_Material"));  // wrong kind
    EXPECT_FALSE(bundle->LoadSkeletonData("orvik_skeletondata"));  // asset names keep their case
    EXPECT_FALSE(bundle->LoadAudioClip("hp_ic_1"));
}

TEST_F(BundleCacheTest, AssetSurvivesItsBundlesUnload) {
    Put("thumb/g.bytes", SampleEntries());
    auto sprite = cache.Load<engine::Sprite>("thumb/g", "hp_ic_1");
    // Held weakly, so the test does not keep the bundle alive itself. After UnloadAll it must be
    // gone even though the sprite is still held.
    std::weak_ptr<engine::Bundle> bundle = cache.Get("thumb/g");
    ASSERT_TRUE(sprite);
    cache.UnloadAll();
    EXPECT_TRUE(bundle.expired());
    EXPECT_FALSE(cache.IsCached("thumb/g"));
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 64);
    // One element for each pixel, 4096 in all, not one for each channel.
    EXPECT_EQ(sprite->texture->rgba.size(), 64u * 64u);
}

TEST_F(BundleCacheTest, RefusesNamesOutsideTheFolderAndUnreadableFiles) {
    engine::AtomicFile::Write(dir.path() / "item/broken.bytes", "QBND garbage");
    EXPECT_FALSE(cache.Get("item/broken"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "unreadable"));
    for (const char* name : {"../escape", "/etc/passwd", "item/../../x"}) EXPECT_FALSE(cache.Get(name)) << name;
    // The one lookup belongs to item/broken; the three refused names never got as far as the disk.
    EXPECT_EQ(cache.diskLookups(), 1);
    EXPECT_TRUE(logs.Contains("refused"));
}

TEST(GeneratedContentTest, TheBaseCharacterSoundsAndPicturesLoad) {
    engine::BundleCache cache(kStreaming);
    auto body = cache.Get("thumb/10001");
    ASSERT_TRUE(body);
    for (const char* part : {"body", "head", "face", "armR_up", "armL_down", "handR1", "legL"})
        EXPECT_TRUE(body->LoadSprite(part)) << part;
    EXPECT_TRUE(body->LoadMaterial("orvik_Material"));
    auto music = cache.Load<engine::AudioClip>("item/DressMusic", "DressMusic");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->length, 3.2f, 0.01f);
    auto coin = cache.Load<engine::Sprite>("thumb/PublicUI", "hp_icon_2");
    ASSERT_TRUE(coin);
    // Pastel, not blank: the coin's centre is opaque and light.
    uint32_t px = coin->texture->At(32, 20);
    EXPECT_EQ(px >> 24, 255u);
    EXPECT_GT(px & 0xFF, 200u);
    auto thumb = cache.Load<engine::Sprite>("thumb/Hair", "71000201");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), engine::Vec2(128, 128));
}

}  // namespace
