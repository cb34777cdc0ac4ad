// Every label of the shipped screens, in each of the fourteen languages, as
// the window's fonts draw it: it must fit its place, on a button or pill keep
// clear of the rounded ends and the icons, and stand out from the picture
// under it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/render/TtfTextBackend.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kResources = fs::path(QUEN_CONTENT_DIR) / "Resources";

// Each name doubles as part of a file name, since LoadTexts opens "language_" plus the name plus
// ".txt". A name without a table gives an empty map, which shows up as a failed text lookup in the
// tests.
const std::vector<std::string> kLanguages = {"English", "Portuguese", "Spanish", "Indonesia", "Viet",
                                             "Thai",    "Japanese",   "Arab",    "Russian",   "German",
                                             "French",  "Korean",     "Chinese", "ChineseTraditional"};

using Texts = std::map<int, std::string>;

// The table holds one JSON object a line, and lines that don't begin with '{' are passed over. A
// file that can't be opened yields an empty map rather than an error here; if an ID occurs twice,
// the later row wins.
Texts LoadTexts(const std::string& language) {
    Texts texts;
    std::ifstream in(kResources / "Table" / ("language_" + language + ".txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '{') continue;
        // A malformed row throws and so fails the test that is loading the tables, instead of
        // being dropped without a word.
        const json row = json::parse(line);
        texts[row["ID"].get<int>()] = row["text"].get<std::string>();
    }
    return texts;
}

// Width and height in the templates' layout units. Positions are not part of it: Pos reads those
// separately.
struct Box {
    float w = 100, h = 100;
};

// A node's size from its rect inside a parent of `parent` size.
Box SizeIn(const json& node, const Box& parent) {
    const json rect = node.value("rect", json::object());
    // With both anchors at the centre the anchored span is zero, so a node without a rect comes
    // out at 100 by 100 whatever its parent's size.
    float minX = 0.5f, minY = 0.5f, maxX = 0.5f, maxY = 0.5f, sx = 100, sy = 100;
    // This has to come before the keys below, which override it one by one: a stretched node may
    // still carry its own anchors or a size.
    if (rect.value("stretch", false)) minX = minY = 0, maxX = maxY = 1, sx = sy = 0;
    if (rect.contains("anchor")) minX = maxX = rect["anchor"][0], minY = maxY = rect["anchor"][1];
    if (rect.contains("anchorMin")) minX = rect["anchorMin"][0], minY = rect["anchorMin"][1];
    if (rect.contains("anchorMax")) maxX = rect["anchorMax"][0], maxY = rect["anchorMax"][1];
    if (rect.contains("size")) sx = rect["size"][0], sy = rect["size"][1];
    // The size is added to the span between the anchors. In a parent 1080 wide, anchors 0 and 1
    // with a size of -40 give 1040, while equal anchors with a size of 300 give 300.
    return {parent.w * (maxX - minX) + sx, parent.h * (maxY - minY) + sy};
}

// Returns the first component of that type, or null when the node has none. The pointer leads into
// `node` itself, so it holds only while the parsed document is alive and unchanged.
const json* ComponentOf(const json& node, const std::string& type) {
    const auto list = node.find("components");
    if (list == node.end()) return nullptr;
    for (const json& c : *list)
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// One label as a template lays it out: its box, its font size, and whether
// it fills a button or pill whose rounded ends it must keep clear of.
struct Label {
    // Slash-separated node names from the template's root. It names the label in every message
    // Overflow returns.
    std::string where;
    Box box;
    int fontSize = 40;
    // Taken off both ends of the box. A value other than 0 also marks a label that must stay on
    // one line, because Overflow tries wrapping only when this is 0.
    float endClearance = 0;
    bool wraps = true;
    // Empty for a label whose template names no text. The walk over all templates skips those, and
    // the table of cases in the next test supplies texts for labels that the screens write.
    std::optional<int> langId;
    // Left-aligned on a pill: how far the text starts from the pill's left
    // end, and how far it should.
    float leftGap = 0, leftGapWanted = 0;
    // Where the label sits across its parent (x from the parent's centre),
    // how it aligns, and the x ranges of the icons beside it.
    float centreX = 0, centreY = 0;
    char align = 'C';  // 'L', 'C' or 'R'
    struct Icon {
        // Offsets from the parent's centre with y growing upward, the same frame as centreX and
        // centreY, so Overflow can compare them directly.
        float left, right, bottom, top;
    };
    std::vector<Icon> icons;
};

// Axis 0 is x and axis 1 is y. A node without a rect or a position counts as sitting at 0.
float Pos(const json& node, int axis) {
    const json rect = node.value("rect", json::object());
    return rect.contains("pos") ? rect["pos"][axis].get<float>() : 0;
}

// Pictures with rounded ends that labels sit on: buttons (some get their
// picture from the screen) and pills.
bool IsPill(const json& node) {
    const json* image = ComponentOf(node, "Image");
    if (!image) return false;
    // A button whose Image has no colour of its own counts whatever its sprite, even with none
    // named. One with a colour still counts if its sprite's name matches below.
    if (ComponentOf(node, "Button") && !image->contains("color")) return true;
    const std::string sprite = image->value("sprite", "");
    return sprite.find("button") != std::string::npos || sprite.find("pill") != std::string::npos ||
           sprite.find("shop_tab") != std::string::npos || sprite.find("name_ban") != std::string::npos;
}

// Walks the tree depth first and files each node that has a text component under its path. The
// resolved box travels down because a child's size depends on it. `parent` is null only for the
// root, which switches off the pill rules there.
void Collect(const json& node, const Box& parentBox, const json* parent, const std::string& path,
             std::map<std::string, Label>& out) {
    const Box box = SizeIn(node, parentBox);
    const json* text = ComponentOf(node, "LanguageText");
    // A node carrying both kinds is measured by its LanguageText; the plain Text is only the
    // fallback.
    if (!text) text = ComponentOf(node, "Text");
    if (text) {
        Label label;
        label.where = path;
        label.box = box;
        label.fontSize = text->value("fontSize", 40);
        label.wraps = text->value("horizontalOverflow", "Wrap") == "Wrap";
        if (text->contains("langId")) label.langId = (*text)["langId"].get<int>();
        // A label as wide as its pill would touch the rounded ends.
        // (A caption under a round button is not on it.)
        const bool onParent = std::abs(Pos(node, 1)) < parentBox.h / 2;
        // The 1 unit of slack lets a label a hair narrower than its pill still count as filling
        // it. On a pill of 300 by 80, a label 300 wide gets a clearance of 24 at each end, which
        // leaves 252 for the text.
        if (parent && IsPill(*parent) && onParent && box.w >= parentBox.w - 1) label.endClearance = parentBox.h * 0.3f;
        const std::string alignment = text->value("alignment", "UpperLeft");
        if (parent && IsPill(*parent) && box.w < parentBox.w - 1 && alignment.find("Left") != std::string::npos) {
            // The label's left edge measured from the pill's left edge. A label 200 wide at x 10
            // on a pill 300 wide starts at 10 - 100 + 150 = 60; if the pill is 80 high, 24 is
            // wanted, so it passes.
            label.leftGap = (Pos(node, 0) - box.w / 2) + parentBox.w / 2;
            label.leftGapWanted = parentBox.h * 0.3f;
        }
        label.centreX = Pos(node, 0);
        label.centreY = Pos(node, 1);
        // Only the horizontal part of the alignment matters here; a value naming neither Left nor
        // Right is treated as centred.
        label.align = alignment.find("Left") != std::string::npos ? 'L' : alignment.find("Right") != std::string::npos ? 'R' : 'C';
        if (parent && IsPill(*parent))
            for (const json& sibling : (*parent)["children"]) {
                // Comparing addresses leaves out the label itself, which works because `node` is a
                // reference into this same array. Siblings that start inactive are left out too,
                // as they are not drawn beside the text.
                if (&sibling == &node || !ComponentOf(sibling, "Image") || !sibling.value("active", true)) continue;
                const Box icon = SizeIn(sibling, parentBox);
                const float x = Pos(sibling, 0), y = Pos(sibling, 1);
                // A picture half the pill's width or more is taken for a backing, not an icon. On
                // a pill 300 wide, one of 140 is an obstacle and one of 150 is not.
                if (icon.w < parentBox.w / 2)
                    label.icons.push_back({x - icon.w / 2, x + icon.w / 2, y - icon.h / 2, y + icon.h / 2});
            }
        // Paths are the keys, so of two text nodes with the same path the later one replaces the
        // earlier.
        out[path] = label;
    }
    if (const auto children = node.find("children"); children != node.end())
        for (const json& child : *children)
            Collect(child, box, &node, path + "/" + child.value("name", ""), out);
}

// Parses one template, given relative to kResources, and lays it out with `screen` as the root's
// parent. The keys begin with the root's own name, as in "ShopPanel/bg/Top/title/Text". A file
// that is missing or not JSON makes the parse throw.
std::map<std::string, Label> LabelsOf(const std::string& templatePath, Box screen = {1080, 1920}) {
    std::ifstream in(kResources / templatePath);
    const json root = json::parse(in);
    std::map<std::string, Label> labels;
    Collect(root, screen, nullptr, root.value("name", ""), labels);
    return labels;
}

// Holds what the fit tests share: the text tables and the font backend that Overflow measures
// with. GoogleTest builds a new fixture for each test, so the tables are read again every time and
// no test can disturb another's.
class TextFitTest : public ::testing::Test {
protected:
    // The tests assert hasFonts before anything else, because each width and line height below
    // comes from this object.
    render::TtfTextBackend fonts;
    std::map<std::string, Texts> texts;

    TextFitTest() {
        for (const std::string& language : kLanguages) texts[language] = LoadTexts(language);
    }

    // Empty when `shown` fits `label`, else what overflows.
    std::string Overflow(const Label& label, const std::string& shown) {
        // Both gaps stay 0 except for a left-aligned label narrower than its pill, so other labels
        // pass straight through. The text plays no part in this check, which is why it comes
        // before any measuring.
        if (label.leftGap < label.leftGapWanted)
            return label.where + ": starts " + std::to_string(label.leftGap) + " from its pill's end";
        const float width = label.box.w - 2 * label.endClearance;
        const auto runs = engine::ParseRichText(shown, true);
        // The text on a single line is measured first; the wrapped layout is built only when this
        // one is too wide.
        const engine::TextLayout one = engine::TextLayout::Build(runs, label.fontSize, 0, 1, fonts);
        float drawn = one.width;
        bool fits = one.width <= width;
        // Used twice: the box must be at least two of these high before wrapping is tried, and the
        // icon check takes it as the height of the text.
        const float lineHeight = fonts.LineHeight(label.fontSize);
        // Paragraphs may wrap; a button's label stays on one line.
        if (!fits && label.wraps && label.endClearance == 0 && label.box.h >= 2 * lineHeight) {
            // Wrapping is given the full width, since endClearance is known to be 0 on this path.
            const engine::TextLayout wrapped = engine::TextLayout::Build(runs, label.fontSize, width, 1, fonts);
            bool wordBroken = false;
            // A line a few units over is the layout's rounding, not a word cut.
            for (const auto& line : wrapped.lines) wordBroken = wordBroken || line.width > width + 4;
            // A single word too long for the width leaves a line that is still too wide, and that
            // fails even if the height is fine. The 2 units allow for rounding in the total
            // height.
            fits = !wordBroken && wrapped.height <= label.box.h + 2;
            // The icon check needs the width really drawn, which after wrapping is that of the
            // block and no longer that of the single line.
            drawn = wrapped.width;
        }
        std::ostringstream why;
        if (!fits) {
            // The width reported is the single-line one, even when wrapping was tried and failed
            // because of the height or a long word.
            why << label.where << ": \"" << shown << "\" needs " << one.width << " of " << width;
            return why.str();
        }
        const float half = label.box.w / 2;
        // Where the text itself starts, which is not the box's edge unless it is left-aligned. For
        // a box 200 wide centred at 0 and 120 of text, that is -100 for 'L', -20 for 'R' and -60
        // for 'C'.
        const float from = label.align == 'L'   ? label.centreX - half
                           : label.align == 'R' ? label.centreX + half - drawn
                                                : label.centreX - drawn / 2;
        // The text is taken as one line centred on the label's height.
        const float textBottom = label.centreY - lineHeight / 2, textTop = label.centreY + lineHeight / 2;
        // Text and icon collide only when they overlap by more than 4 units both across and up.
        // Text from -60 to 60 beside an icon ending at -58 overlaps by 2 and passes.
        for (const auto& icon : label.icons)
            if (from < icon.right - 4 && icon.left + 4 < from + drawn && textBottom < icon.top - 4 && icon.bottom + 4 < textTop) {
                why << label.where << ": \"" << shown << "\" runs into an icon at " << icon.left << ".." << icon.right;
                return why.str();
            }
        return "";
    }
};

// Lays out each template under Resources and tries its labels that name a text against all the
// languages. A missing text stops the test through ASSERT_NE, while an overflow is recorded and
// the walk goes on, so one run lists every misfit it reaches.
TEST_F(TextFitTest, EveryLanguageTextOfEveryTemplateFitsInEveryLanguage) {
    ASSERT_TRUE(fonts.hasFonts());
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = fs::relative(entry.path(), kResources).string();
        // Searching backwards from position 0 makes the first test a prefix match: only paths that
        // begin with "Scenes" are left out, whereas "Samples" counts anywhere in the path.
        if (relative.rfind("Scenes", 0) == 0 || relative.find("Samples") != std::string::npos) continue;
        for (const auto& [path, label] : LabelsOf(relative)) {
            if (!label.langId) continue;
            for (const std::string& language : kLanguages) {
                const auto it = texts[language].find(*label.langId);
                ASSERT_NE(it, texts[language].end()) << relative << " " << path;
                EXPECT_EQ(Overflow(label, it->second), "") << relative << " in " << language;
                ++checked;
            }
        }
    }
    // Guards against passing on a walk that found next to nothing: 14 * 20 is 280, so more than
    // twenty labels must have been tried in the fourteen languages.
    EXPECT_GT(checked, 14 * 20);
}

// Labels the screens fill in themselves, with the longest value they show.
TEST_F(TextFitTest, LabelsTheScreensWriteFitInEveryLanguage) {
    ASSERT_TRUE(fonts.hasFonts());
    struct Case {
        // Relative to kResources, as LabelsOf expects.
        const char* templatePath;
        // Must match a key of LabelsOf exactly, root name included. Renaming a node in a template
        // therefore means changing it here as well.
        const char* node;
        int langId;
        const char* value;  // replaces "{0}", or follows the label colon when `colon`
        bool colon = false;
    };
    // A node appears once for each text it can show, as the loading lines and dialogs do, because
    // each text has its own length in each language. An empty value suits a text without a
    // placeholder.
    const Case cases[] = {
        {"Prefabs/PK/ThemePanel.json", "ThemePanel/bg/down/startBtn/Text", 10123, ""},
        {"Prefabs/PK/ThemePanel.json", "ThemePanel/bg/down/againBtn/Text", 14046, ""},
        {"Prefabs/PK/ThemePanel.json", "ThemePanel/bg/top/roleBan/nameBan/Text", 10008, ""},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/Progress/ReturnBtn/Text", 13003, ""},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/Progress/AgainBtn/Text", 13004, ""},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/GoldBan/goldBtn/gold/Text", 10046, "1250"},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/winBan/title/Text", 10044, ""},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/loseBan/title/Text", 10045, ""},
        {"Prefabs/PK/PKWaitPanel.json", "PKWaitPanel/bg/TimeBan/title/Text", 10042, ""},
        {"Prefabs/PK/PKWaitPanel.json", "PKWaitPanel/bg/TimeBan/TextBan/Text", 10043, ""},
        {"Prefabs/PK/PKScorePanel.json", "PKScorePanel/bg/PlayerBan/nameBan/Text", 10008, ""},
        {"Prefabs/PK/PKLoadingPanel.json", "PKLoadingPanel/bg/PlayerHeadBan/Text", 10008, ""},
        {"Prefabs/Main/SetPanel.json", "SetPanel/bg/title/Text", 10014, ""},
        {"Prefabs/Main/SetPanel.json", "SetPanel/bg/musicBtn/Text", 10152, ""},
        {"Prefabs/Main/SetPanel.json", "SetPanel/bg/effectBtn/Text", 10151, ""},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/title/Text", 10007, ""},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/HeadBan/roleName/Text", 10008, ""},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/heartText", 10009, "99999", true},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/winBan1/allText", 10010, "9999", true},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/winBan1/sessionText", 10011, "9999", true},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/winBan2/allText", 10012, "100%", true},
        {"Prefabs/Main/HeadPanel.json", "HeadPanel/bg/TextBan/bg/winBan2/hignText", 10013, "9999", true},
        {"Prefabs/Main/ChooseHeadPanel.json", "ChooseHeadPanel/bg/title/Text", 10016, ""},
        {"Prefabs/Main/Item/GrowthItem.json", "GrowthItem/revice/Text", 10112, ""},
        {"Prefabs/Main/Item/GrowthItem.json", "GrowthItem/revice/ban/Text", 10116, ""},
        {"Prefabs/Main/GrowthRewardPanel.json", "GrowthRewardPanel/bg/dressPanel/yesBtn/Text", 10112, ""},
        {"Prefabs/Main/GrowthRewardPanel.json", "GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/ReceiveBtn/Text", 10028, ""},
        {"Prefabs/Main/GrowthRewardPanel.json", "GrowthRewardPanel/bg/dressPanel/GrowthBtnGroup/GrowCloseBtn/Text", 10048, ""},
        {"Prefabs/Public/HintPanel.json", "HintPanel/bg/yesBtn/Text", 10036, ""},
        {"Prefabs/Public/HintPanel.json", "HintPanel/bg/noBtn/Text", 10035, ""},
        {"Prefabs/Public/HintPanel.json", "HintPanel/bg/Text", 10034, ""},
        {"Prefabs/Public/HintPanel.json", "HintPanel/bg/Text", 10056, ""},
        {"Prefabs/Public/RewardPanel.json", "RewardPanel/bg/yesBtn/Text", 10028, ""},
        {"Prefabs/Public/RewardPanel.json", "RewardPanel/bg/yesBtn/Text", 10110, ""},
        {"Prefabs/Public/RewardPanel.json", "RewardPanel/bg/title/Text", 10109, ""},
        {"Prefabs/LuckyWheel/LuckyWheelPanel.json", "LuckyWheelPanel/bg/NormalBtn/Text", 14035, ""},
        {"Prefabs/LuckyWheel/LuckyWheelPanel.json", "LuckyWheelPanel/bg/Tips", 14037, "5"},
        {"Prefabs/LuckyWheel/LuckyWheelPanel.json", "LuckyWheelPanel/bg/Tips", 14040, "1"},
        {"Prefabs/DressEnd/DressEndPanel.json", "DressEndPanel/bg/Reward/Receive/Text", 10028, ""},
        {"Prefabs/Praise/PraisePanel.json", "PraisePanel/aniBan/Title/Text", 10059, ""},
        {"Prefabs/Praise/PraisePanel.json", "PraisePanel/aniBan/Text", 10060, ""},
        {"Prefabs/Shop/ShopPanel.json", "ShopPanel/bg/Top/title/Text", 10002, ""},
        {"Prefabs/Shop/ShopPanel.json", "ShopPanel/bg/Top/TextPanel/dailyText", 10030, ""},
        {"Prefabs/Shop/ShopPanel.json", "ShopPanel/bg/Top/TextPanel/payText", 10031, ""},
        {"Prefabs/Main/GuidePKPanel.json", "GuidePKPanel/Bg/title/Text", 13005, ""},
        {"Prefabs/Main/GuidePKPanel.json", "GuidePKPanel/Bg/YesBtn/Text", 13005, ""},
        {"Prefabs/PK/PKNewScenePanel.json", "PKNewScenePanel/bg/SureBtn/Text", 10078, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/MiddleFunction/PKBtn/Text", 10005, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/MiddleFunction/overBtn/Text", 10041, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/ColorScroll/frontBtn/Text", 10053, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/ColorScroll/backBtn/Text", 10054, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/dialog/Text", 16101, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/dialog/Text", 16102, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/dialog/Text", 16103, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/PlayerPro/dialog/Text", 16111, ""},
        {"Prefabs/Dress/DressPanel.json", "DressPanel/PlayerPro/dialog/Text", 16112, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 10080, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18101, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18102, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18103, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18104, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18105, ""},
        {"Prefabs/Main.json", "Main/ClickBan/dialog/Text", 18106, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/title/Text", 14010, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/Name", 14011, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/Age", 14012, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/Date", 14013, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/Introduction", 14014, ""},
        {"Prefabs/PetInfoPanel.json", "PetInfoPanel/bg/SureBtn/Text", 10078, ""},
        {"Prefabs/PK/PKNewScenePanel.json", "PKNewScenePanel/bg/Tips", 14033, ""},
        {"Prefabs/PK/PKEndPanel.json", "PKEndPanel/bg/Progress/List/Scene/tip/TipTxt", 14032, ""},
        {"Prefabs/LoadingPanel.json", "LoadingPanel/Text", 10086, ""},
        {"Prefabs/LoadingPanel.json", "LoadingPanel/Text", 10087, ""},
        {"Prefabs/LoadingPanel.json", "LoadingPanel/Text", 10088, ""},
        {"Prefabs/LoadingPanel.json", "LoadingPanel/Text", 10089, ""},
        {"Prefabs/LoadingPanel.json", "LoadingPanel/Text", 10090, ""},
        {"Prefabs/Shop/PayPanel.json", "PayPanel/restoreBtn/Text", 10108, ""},
        {"Prefabs/Shop/PayPanel.json", "PayPanel/DressBan/TextBan/Text", 10106, ""},
        {"Prefabs/Shop/PayPanel.json", "PayPanel/adBan/Text", 10107, ""},
        {"Prefabs/Shop/DailyPanel.json", "DailyPanel/DressGoldBan/VideoBtn/Text", 10032, ""},
        {"Prefabs/Shop/DailyPanel.json", "DailyPanel/FreeGoldBan/VideoBtn/Text", 10028, ""},
        {"Prefabs/Dress/VideoBan.json", "VideoBan/Image/bg/videoBtn/Text", 10038, ""},
        {"Prefabs/Dress/VideoBan.json", "VideoBan/Image/bg/GoldBtn/Text", 10039, ""},
        {"Prefabs/Dress/VideoBan.json", "VideoBan/Image/bg/Text", 10037, "1800"},
    };
    for (const Case& c : cases) {
        const auto labels = LabelsOf(c.templatePath);
        const auto label = labels.find(c.node);
        // Collect keeps only nodes with a text component, so this also fails when the node is
        // still there but no longer carries one.
        ASSERT_NE(label, labels.end()) << c.node;
        for (const std::string& language : kLanguages) {
            // A copy, so that filling in the value leaves the shared table alone for later cases.
            // An ID the language lacks makes at() throw, which fails the test.
            std::string shown = texts[language].at(c.langId);
            // With `colon` set, the caption, the same language's text 10015 and the value are
            // joined, so the separator is measured in its translated form. Otherwise the first
            // "{0}" gives way to the value: text 10037 is tried with 1800 in that place. A text
            // without "{0}" is shown unchanged.
            if (c.colon) shown += texts[language].at(10015) + c.value;
            else if (const size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, c.value);
            EXPECT_EQ(Overflow(label->second, shown), "") << c.templatePath << " in " << language;
        }
    }
}

// The audience's comments on the score reveal's cards, whole.
TEST_F(TextFitTest, EveryAudienceCommentFitsItsCard) {
    ASSERT_TRUE(fonts.hasFonts());
    // One card is measured for all the comments, so the template is laid out once, before the
    // loop.
    const auto labels = LabelsOf("Prefabs/PK/PKDialog.json");
    const Label& card = labels.at("PKDialog/Content/Text");
    std::ifstream in(kResources / "Table" / "comment.txt");
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '{') continue;
        EXPECT_EQ(Overflow(card, json::parse(line)["text"].get<std::string>()), "");
        ++checked;
    }
    // A table that can't be opened gives no lines at all, and this keeps that from passing as a
    // success.
    EXPECT_GT(checked, 0);
}

// Relative luminance of an sRGB colour (0 black, 1 white).
double Luminance(double r, double g, double b) {
    // The weights below apply to linear light, so the sRGB curve has to be undone first: a
    // straight segment near black and a power curve above it.
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, which is what makes white come out as 1.
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// Channels run from 0 to 1. The default, opaque white, also serves as a tint that changes nothing.
struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// Reads "#RRGGBB" with an optional alpha pair: "#FF8000" becomes 1, about 0.502 and 0, with alpha
// 1. A string that is too short or lacks the '#' gives opaque white.
Rgba ParseColour(const std::string& hex) {
    Rgba c;
    if (hex.size() < 7 || hex[0] != '#') return c;
    auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    c = {byte(1), byte(3), byte(5), hex.size() >= 9 ? byte(7) : 1};
    return c;
}

// Contrast of `ink` on `paper` tinted by `tint`, 1 (none) to 21.
double Contrast(const Rgba& paper, const Rgba& tint, const Rgba& ink) {
    // A tint multiplies the picture channel by channel, so white leaves the paper as it is and a
    // darker tint lowers its luminance.
    const double lp = Luminance(paper.r * tint.r, paper.g * tint.g, paper.b * tint.b);
    const double li = Luminance(ink.r, ink.g, ink.b);
    // Taking the larger over the smaller makes light on dark count the same as dark on light. The
    // 0.05 keeps black from dividing by zero and sets the upper end: 1.05 / 0.05 is 21.
    return (std::max(lp, li) + 0.05) / (std::min(lp, li) + 0.05);
}

// The mean colour of a generated picture's opaque middle band, where a label
// sits.
std::optional<Rgba> MiddleColour(const std::string& sprite) {
    // Sprites are named without an extension. A name with no loadable picture gives no colour, and
    // the caller then leaves that label unmeasured.
    const engine::TexturePtr picture = engine::LoadImageFile((fs::path(QUEN_GENERATED_DIR) / "Resources" / (sprite + ".png")).string());
    if (!picture) return std::nullopt;
    double r = 0, g = 0, b = 0;
    int n = 0;
    // The middle fifth of the height and the middle three fifths of the width: for a picture of
    // 100 by 50, rows 20 to 29 and columns 20 to 79.
    for (int y = picture->height * 2 / 5; y < picture->height * 3 / 5; ++y)
        for (int x = picture->width / 5; x < picture->width * 4 / 5; ++x) {
            const uint32_t p = picture->rgba[static_cast<size_t>(y) * picture->width + x];
            // Alpha sits in the top byte. Pixels below 230 of 255 are left out, because part of
            // their colour would come from whatever lies behind the picture.
            if ((p >> 24) < 230) continue;
            // Red is the lowest byte, then green, then blue. Swapping them would still give a
            // plausible mean but a wrong luminance, as the three are weighted differently.
            r += (p & 0xFF) / 255.0, g += (p >> 8 & 0xFF) / 255.0, b += (p >> 16 & 0xFF) / 255.0, ++n;
        }
    // A band without a single opaque pixel has no mean; returning here also avoids dividing by
    // zero.
    if (n == 0) return std::nullopt;
    return Rgba{r / n, g / n, b / n, 1};
}

// Every label drawn on a button, pill or ribbon stands out from it: a
// contrast of at least 3 to 1, what large text needs to be read.
TEST(TextContrastTest, EveryLabelReadsOnThePictureItSitsOn) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = fs::relative(entry.path(), kResources).string();
        if (relative.rfind("Scenes", 0) == 0 || relative.find("Samples") != std::string::npos) continue;
        std::ifstream in(entry.path());
        const json root = json::parse(in);
        // Nodes still to visit, each with its path. The pointers lead into `root`, which is not
        // modified while the loop runs.
        std::vector<std::pair<const json*, std::string>> stack{{&root, root.value("name", "")}};
        while (!stack.empty()) {
            // Copied out rather than bound by reference, because the pop on the next line destroys
            // the entry.
            const auto [node, path] = stack.back();
            stack.pop_back();
            const auto children = node->find("children");
            if (children == node->end()) continue;
            const json* image = ComponentOf(*node, "Image");
            const std::string sprite = image ? image->value("sprite", "") : "";
            // Whether this node's own picture can be the paper for its labels: a pill, or a sprite
            // with "title" in its name, and in either case one from "UI/".
            const bool painted = sprite.rfind("UI/", 0) == 0 && (IsPill(*node) || sprite.find("title") != std::string::npos);
            const json* under = nullptr;  // the last picture drawn so far where a label sits
            for (const json& child : *children) {
                const std::string childPath = path + "/" + child.value("name", "");
                // Pushed before any of the checks that may skip this child, so its own children
                // are still visited when its label is not measured.
                stack.emplace_back(&child, childPath);
                const json* text = ComponentOf(child, "LanguageText");
                if (!text) text = ComponentOf(child, "Text");
                if (ComponentOf(*node, "Toggle")) continue;  // its look follows the toggle
                if (!text) {
                    if (ComponentOf(child, "Image") && ComponentOf(child, "Image")->value("sprite", "").rfind("UI/", 0) == 0)
                        under = &child;
                    continue;
                }
                // A label on a picture of its own beside it (a pill under a
                // round button's caption) reads on that picture.
                if (under && std::abs(Pos(*under, 1) - Pos(child, 1)) < 10 && std::abs(Pos(*under, 0) - Pos(child, 0)) < 10) {
                    const json* own = ComponentOf(*under, "Image");
                    const auto paper = MiddleColour(own->value("sprite", ""));
                    // A label without a colour is taken as black, and a picture without one as
                    // untinted.
                    const Rgba ink = ParseColour(text->value("color", "#000000"));
                    if (paper && ink.a >= 0.5) {
                        EXPECT_GE(Contrast(*paper, ParseColour(own->value("color", "#FFFFFF")), ink), 3.0) << relative << " " << childPath;
                        ++checked;
                    }
                    // Leaves the child even when nothing could be measured, so a label with its
                    // own picture is not compared with the parent's instead.
                    continue;
                }
                if (!painted) continue;
                const Rgba ink = ParseColour(text->value("color", "#000000"));
                if (ink.a < 0.5) continue;  // faded in by the screen
                const auto paper = MiddleColour(sprite);
                // No picture or no opaque middle means there is nothing to compare with, and the
                // label is not counted as checked.
                if (!paper) continue;
                EXPECT_GE(Contrast(*paper, ParseColour(image->value("color", "#FFFFFF")), ink), 3.0)
                    << relative << " " << childPath << " on " << sprite;
                ++checked;
            }
        }
    }
    // Since labels without a usable picture are skipped quietly, this floor fails the test if the
    // pictures can't be found or few labels reach the comparison.
    EXPECT_GT(checked, 20);
}

}  // namespace
