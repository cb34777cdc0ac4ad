#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/InUseCache.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/bundles/Bundle.h"
#include "platform/engine/ui/Image.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/support/GameHarness.h"

namespace {

// PNG bytes of a picture with the given surface format: its left, middle
// and right thirds red, green and blue (3x2 by default: one pixel each).
std::vector<uint8_t> Png(Uint32 format, int w = 3, int h = 2) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    if (!s) return {};
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        SDL_Color colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
    }
    const Uint32 rgb[3] = {SDL_MapRGB(s->format, 255, 0, 0), SDL_MapRGB(s->format, 0, 255, 0), SDL_MapRGB(s->format, 0, 0, 255)};
    for (int third = 0; third < 3; ++third) {
        SDL_Rect r{third * w / 3, 0, w / 3, h};
        SDL_FillRect(s, &r, rgb[third]);
    }
    std::vector<uint8_t> bytes;
    std::string file = testing::TempDir() + "/picture-load-" + std::to_string(format) + "-" + std::to_string(w) + ".png";
    if (IMG_SavePNG(s, file.c_str()) == 0)
        if (auto text = engine::AtomicFile::Read(file)) bytes.assign(text->begin(), text->end());
    SDL_FreeSurface(s);
    return bytes;
}

TEST(PictureDecodeTest, EveryPngLayoutDecodesToTheSameOpaquePixels) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        auto bytes = Png(format);
        ASSERT_FALSE(bytes.empty());
        auto t = engine::DecodeImage(bytes, "p");
        ASSERT_TRUE(t);
        ASSERT_EQ(t->width, 3);
        ASSERT_EQ(t->height, 2);
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(t->At(0, y), engine::PackRGBA(255, 0, 0, 255));
            EXPECT_EQ(t->At(1, y), engine::PackRGBA(0, 255, 0, 255));
            EXPECT_EQ(t->At(2, y), engine::PackRGBA(0, 0, 255, 255));
        }
    }
}

// The two places pictures come from, the content folders and open bundles,
// keep a big picture only while someone holds it.
struct PictureSource {
    const char* name;
    std::function<engine::SpritePtr(const std::string&)> load;
};

class PictureCacheTest : public ::testing::Test {
protected:
    static constexpr int kWide = 1026, kHigh = 512;
    PictureCacheTest() {
        auto png = Png(SDL_PIXELFORMAT_RGBA32, kWide, kHigh);  // 2 MB of pixels, too big to keep unheld
        engine::AtomicFile::Write(dir.path() / "ui/dot.png", std::string(png.begin(), png.end()));
        resources.AddRoot(dir.path());
        bundle = engine::Bundle::FromBytes(
            engine::BundleFormat::Encode({{"ui/dot", engine::BundleEntryKind::Picture, std::string(png.begin(), png.end())}}), "b");
    }
    std::vector<PictureSource> Sources() {
        return {{"resources", [this](const std::string& n) { return resources.LoadSprite(n); }},
                {"bundle", [this](const std::string& n) { return bundle->LoadSprite(n); }}};
    }
    testing_support::TempDir dir;
    engine::Resources resources;
    engine::BundlePtr bundle;
    engine::LogCapture logs;
};

TEST_F(PictureCacheTest, AHeldPictureIsSharedAndAReleasedOneIsFreedAndLoadsAgain) {
    ASSERT_TRUE(bundle);
    for (const auto& source : Sources()) {
        SCOPED_TRACE(source.name);
        auto first = source.load("ui/dot");
        ASSERT_TRUE(first);
        EXPECT_EQ(source.load("ui/dot"), first);
        EXPECT_EQ(source.load("ui/dot")->texture, first->texture);
        std::weak_ptr<const engine::Texture> pixels = first->texture;
        first.reset();
        EXPECT_TRUE(pixels.expired()) << "nobody holds it, yet its pixels stay";
        auto again = source.load("ui/dot");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->texture->At(kWide - 1, kHigh - 1), engine::PackRGBA(0, 0, 255, 255));
    }
}

TEST_F(PictureCacheTest, AMissingPictureIsLookedUpAndLoggedOnce) {
    EXPECT_FALSE(resources.LoadSprite("ui/none"));
    EXPECT_FALSE(resources.LoadSprite("ui/none"));
    EXPECT_EQ(logs.Count("sprite not found: ui/none"), 1);
    EXPECT_FALSE(bundle->LoadSprite("ui/none"));
}

// Small pictures stay a while unheld, up to the budget, oldest out first;
// one over a quarter of the budget never does.
TEST(InUseCacheTest, RecentSmallPicturesStayWithinTheBudget) {
    engine::InUseCache<engine::Texture> cache(1000);
    int decoded = 0;
    auto load = [&](const std::string& name, int w) {
        return cache.Get(name, [&] {
            ++decoded;
            return engine::MakeSolidTexture(w, 5, engine::Color::White(), name);  // 20 bytes a column
        });
    };
    for (const char* name : {"a", "b", "c", "d", "e"}) load(name, 10);  // 200 bytes each, unheld at once
    EXPECT_EQ(cache.keptBytes(), 1000u);
    for (const char* name : {"a", "b", "c", "d", "e"}) load(name, 10);
    EXPECT_EQ(decoded, 5) << "kept pictures were decoded again";
    load("f", 10);  // "a" is the least recently asked
    EXPECT_EQ(cache.keptBytes(), 1000u);
    load("b", 10);
    EXPECT_EQ(decoded, 6);
    load("a", 10);
    EXPECT_EQ(decoded, 7);
    std::weak_ptr<const engine::Texture> big = load("big", 13);  // 260 bytes: over a quarter
    EXPECT_TRUE(big.expired());
    load("big", 13);
    EXPECT_EQ(decoded, 9);
}

}  // namespace

// A template's picture is decoded when it is first needed: one the screen
// swaps before showing costs nothing (a broken body would be logged if it
// were decoded), while a missing or unreadable one is logged as the template
// is made, shown or not.
TEST(TemplatePictureTest, APictureIsDecodedWhenNeededAndAFaultyOneIsLoggedAtOnce) {
    enginetest::RuntimeFixture f;
    testing_support::TempDir content;
    auto png = Png(SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(engine::AtomicFile::Write(content.path() / "ui/good.png", std::string(png.begin(), png.end())));
    std::string broken(png.begin(), png.begin() + 8);  // a PNG signature over nothing a decoder reads
    broken += "no pixels here";
    ASSERT_TRUE(engine::AtomicFile::Write(content.path() / "ui/broken.png", broken));
    ASSERT_TRUE(engine::AtomicFile::Write(content.path() / "ui/text.png", "not a picture"));
    f.runtime->resources().AddRoot(content.path());
    engine::LogCapture logs;
    auto image = [](const char* name, const char* sprite) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "Image"}, {"sprite", sprite}}}}};
    };
    const nlohmann::json tpl = {{"name", "probe"},
                                {"children", {image("good", "ui/good"), image("swapped", "ui/broken"),
                                              image("missing", "ui/none"), image("unreadable", "ui/text")}}};
    engine::Node* view = engine::Instantiate(tpl, nullptr, "probe");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(logs.Count("sprite not found: ui/none"), 1);
    EXPECT_EQ(logs.Count("ui/text"), 1);
    auto* swapped = view->Find("swapped")->GetComponent<engine::Image>();
    swapped->SetSprite(nullptr);
    auto* good = view->Find("good")->GetComponent<engine::Image>();
    ASSERT_TRUE(good->sprite());
    EXPECT_EQ(good->sprite()->texture->At(2, 1), engine::PackRGBA(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(good->preferredWidth(), 3);
    EXPECT_EQ(swapped->sprite(), nullptr);
    EXPECT_EQ(logs.Count("ui/broken"), 0) << "a picture swapped before use was decoded";
    EXPECT_EQ(logs.Count("ui/none"), 1);
    EXPECT_EQ(logs.Count("ui/text"), 1);
}
