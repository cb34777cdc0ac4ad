// The content check on a small tree: each kind of named content is reported
// while it is missing and no longer once it is there; the shipped tree is
// complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "tests/support/GameHarness.h"
#include "tools/contentcheck/ContentCheck.h"

namespace {

namespace fs = std::filesystem;

// Flattens each finding into one "where: what" line and keeps the order of the check, so a failed
// comparison prints readable text.
std::vector<std::string> Missing(const tools::ContentRoots& roots) {
    std::vector<std::string> out;
    for (const auto& m : tools::FindMissingContent(roots)) out.push_back(m.namedBy + ": " + m.what);
    return out;
}

// Builds a tree in which six things are named and none exists, then creates them one by one and
// expects the list to shrink by exactly that entry.
TEST(ContentCheck, ReportsEachNamedThingUntilItExists) {
    testing_support::TempDir dir;
    const fs::path src = dir.path() / "game", res = dir.path() / "Resources", gen = dir.path() / "gen";
    // The ASSERT inside returns from the lambda only, and needs it to return void.
    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(engine::AtomicFile::Write(file, text));
    };
    // Shown is used by Open and must be reported; NeverOpened is only declared and must not be.
    // Ding is a clip named directly in a call.
    write(src / "Panel.cpp",
          "struct Paths { static constexpr const char* Shown = \"Prefabs/Shown\";\n"
          "  static constexpr const char* NeverOpened = \"Prefabs/NeverOpened\"; };\n"
          "void Open() { Load(Paths::Shown); PlaySound(\"Ding\"); }\n");
    write(res / "Prefabs/Other.json", R"({"name": "Other", "components": [{"type": "Image", "sprite": "UI/star"}]})");
    write(res / "Table/dress_up_dialogue.txt", "[\n{\"ID\":1,\"dialogueC\":16101},\n]\n");
    // One cell can name several clips: "purr#mew" has to give two findings, purr and mew.
    write(res / "Table/Pet.txt", "[\n{\"ID\":1,\"Sound\":\"purr#mew\"},\n]\n");
    const tools::ContentRoots roots{{src}, res, gen};

    struct Item {
        std::string reported;
        fs::path file;  // what makes it exist
    };
    // The order is part of the test: it must match the order in which the check reports, since
    // whole vectors are compared and entries are dropped from the front.
    const Item items[] = {
        {"game/Panel.cpp: template Prefabs/Shown", res / "Prefabs/Shown.json"},
        {"game/Panel.cpp: sound clip Ding (item/ding.bytes)", gen / "StreamingAssets/item/ding.bytes"},
        {"Prefabs/Other.json: picture UI/star", gen / "Resources/UI/star.png"},
        {"Table/dress_up_dialogue: sound clip 16101 (item/16101.bytes)", gen / "StreamingAssets/item/16101.bytes"},
        {"Table/Pet: sound clip purr (item/purr.bytes)", gen / "StreamingAssets/item/purr.bytes"},
        {"Table/Pet: sound clip mew (item/mew.bytes)", gen / "StreamingAssets/item/mew.bytes"},
    };
    std::vector<std::string> expected;
    for (const Item& item : items) expected.push_back(item.reported);
    EXPECT_EQ(Missing(roots), expected) << "an unused path constant names nothing";
    for (const Item& item : items) {
        // "{}" serves even for pictures and sounds, as only the existence of the file counts here.
        // As a template it names nothing further.
        write(item.file, "{}");
        expected.erase(expected.begin());
        EXPECT_EQ(Missing(roots), expected) << item.reported;
    }
}

TEST(ContentCheck, TheShippedContentIsComplete) {
    const fs::path source(QUEN_SOURCE_DIR);
    // Names are gathered from four source trees, while pictures and sounds made by the build are
    // looked up below the binary directory, so the content must be built before this test runs.
    const tools::ContentRoots roots{{source / "game", source / "framework", source / "sdk", source / "app"},
                                    source / "content" / "Resources", fs::path(QUEN_BINARY_DIR) / "content"};
    EXPECT_EQ(Missing(roots), std::vector<std::string>{});
}

}  // namespace
