/*
 * Reads small XML documents from a temporary directory through path lookups and typed readers.
 * Each test writes its documents with Write, fetches nodes by file and path, and compares values,
 * node addresses or logged warnings. Parsed files and found nodes are kept between calls, so a
 * file's first reading decides what later lookups see. Lookups that fail still return a node,
 * which reads as the caller's default.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/Log.h"
#include "sdk/extend/XML.h"
#include "tests/support/GameHarness.h"

namespace {

using Kp::Extend::XML;

class XMLTest : public ::testing::Test {
protected:
    // Replaces a file of the same name. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before the path is returned. Binary mode keeps the line
    // ends as given.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    testing_support::TempDir dir;
    engine::LogCapture logs;
};

// The limits element holds values at the edge of their types, such as 255 for a byte, next to ones
// that do not fit: 256 is one too many for a byte and "abc" is no number.
constexpr const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<config version="3">
  <sound volume="0.75" muted=" True "><name>Main &amp; Menu</name></sound>
  <limits count="-12" uint="4294967295" ulong="18446744073709551615" short="-32768" ushort="65535" byte="255"
          long="-9000000000" over="256" word="abc"/>
  <when>3/5/2026 4:07:08 PM</when>
  <short>3/5/2026 4:07 PM</short>
  <iso>2026-03-05T16:07:08</iso>
  <span>1.02:03:04.5</span>
  <minus>-0:30</minus>
</config>
)";

TEST_F(XMLTest, PathsReachElementsAndAttributesAndEachReaderReadsItsType) {
    const std::string file = Write("config.xml", kConfig);
    using Read = std::function<std::string(const XML::Node&)>;
    auto str = [](const XML::Node& n) { return n.asString(); };
    // Turns a numeric reader into one that returns text, so all cases fit one table.
    // std::to_string prints floating values with six decimals, hence "0.750000", and promotes a
    // byte to int, so it prints digits and not a character.
    auto num = [](auto reader) { return [reader](const XML::Node& n) { return std::to_string(reader(n)); }; };
    auto date = [](const XML::Node& n) {
        const engine::DateTime t = n.asDateTime();
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
        return std::string(text);
    };
    // The count is in milliseconds. "1.02:03:04.5" is 1 day, 2 h, 3 min and 4.5 s, which makes
    // 93784500; "-0:30" is hours and minutes, which makes -1800000.
    auto span = [](const XML::Node& n) { return std::to_string(n.asTimeSpan().count()); };
    struct Case {
        const char* path;
        Read read;
        std::string expected;
    };
    // The first three paths also vary the spelling: backslashes, a leading slash, a doubled one
    // and a trailing one all reach the node. The dates put the month first, so 3/5/2026 is 5
    // March, and 4 PM reads as 16.
    const Case cases[] = {
        {"config/sound/name", str, "Main & Menu"},
        {"config\\sound\\volume", str, "0.75"},
        {"/config//version/", str, "3"},
        {"config/sound/muted", [](const XML::Node& n) { return std::string(n.asBool() ? "yes" : "no"); }, "yes"},
        {"config/sound/volume", num([](const XML::Node& n) { return n.asFloat(); }), "0.750000"},
        {"config/sound/volume", num([](const XML::Node& n) { return n.asDouble(); }), "0.750000"},
        {"config/limits/count", num([](const XML::Node& n) { return n.asInt(); }), "-12"},
        {"config/limits/uint", num([](const XML::Node& n) { return n.asUInt(); }), "4294967295"},
        {"config/limits/long", num([](const XML::Node& n) { return n.asLong(); }), "-9000000000"},
        {"config/limits/ulong", num([](const XML::Node& n) { return n.asULong(); }), "18446744073709551615"},
        {"config/limits/short", num([](const XML::Node& n) { return n.asShort(); }), "-32768"},
        {"config/limits/ushort", num([](const XML::Node& n) { return n.asUShort(); }), "65535"},
        {"config/limits/byte", num([](const XML::Node& n) { return n.asByte(); }), "255"},
        {"config/when", date, "2026-03-05 16:07:08"},
        {"config/short", date, "2026-03-05 16:07:00"},
        {"config/iso", date, "2026-03-05 16:07:08"},
        {"config/span", span, std::to_string(((24 + 2) * 3600 + 3 * 60 + 4) * 1000 + 500)},
        {"config/minus", span, "-1800000"},
        // Values the type cannot hold give the default.
        {"config/limits/over", num([](const XML::Node& n) { return n.asByte(7); }), "7"},
        {"config/limits/count", num([](const XML::Node& n) { return n.asUInt(7); }), "7"},
        {"config/limits/word", num([](const XML::Node& n) { return n.asInt(7); }), "7"},
        {"config/limits/word", [](const XML::Node& n) { return std::string(n.asBool(true) ? "yes" : "no"); }, "yes"},
        {"config/sound/name", span, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(XML::Get(file, c.path)), c.expected) << c.path;
    // Comes from the asInt(7) case above: a value that does not parse gives the default and also
    // leaves a warning.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "\"abc\" is no int"));

    // From a node down, the same way.
    const XML::Node& sound = XML::Get(file, "config/sound");
    EXPECT_EQ(sound.Get("name").asString(), "Main & Menu");
    // The document acts as the node above the root element, so a path may be split at any step
    // between chained Get calls.
    EXPECT_EQ(XML::GetDoc(file).Get("config").Get("limits/count").asInt(), -12);
}

TEST_F(XMLTest, FilesAndNodesAreReadOnce) {
    const std::string file = Write("cached.xml", "<root><a>1</a></root>");
    const XML::Node& first = XML::Get(file, "root/a");
    // The file now says 2, yet the lookups below must give the same node, still reading 1.
    Write("cached.xml", "<root><a>2</a></root>");
    EXPECT_EQ(&XML::Get(file, "root/a"), &first);
    EXPECT_EQ(&XML::Get(file, "root\\a"), &first) << "either separator names the same node";
    EXPECT_EQ(XML::Get(file, "root/a").asInt(), 1);
}

TEST_F(XMLTest, WhatIsNotThereIsLoggedAndReadsAsTheDefault) {
    const std::string good = Write("good.xml", "<root><a x='1'>t</a></root>");
    // An attribute value without quotes breaks the XML rules, so the whole document is refused and
    // not just this element.
    const std::string broken = Write("broken.xml", "<root><a x=1/></root>");
    struct Case {
        std::string file, path, log;
    };
    const Case cases[] = {
        {(dir.path() / "missing.xml").string(), "root/a", "XML: cannot read"},
        {broken, "root/a", "is not well formed"},
        {good, "root/b", "XML: no node \"root/b\" in"},
        {good, "root/a/x/y", "no node \"root/a/x/y\""},  // an attribute has no children
    };
    for (const Case& c : cases) {
        // Without this, a warning left by an earlier case could satisfy the check below.
        logs.Clear();
        const XML::Node& node = XML::Get(c.file, c.path);
        EXPECT_FALSE(node.Exists()) << c.path;
        EXPECT_EQ(node.asString("none"), "none") << c.path;
        EXPECT_EQ(node.asInt(7), 7) << c.path;
        // A missing node can be asked for children too, so callers may chain Get without testing
        // each step.
        EXPECT_FALSE(node.Get("deeper").Exists()) << c.path;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.log)) << c.path;
    }
    logs.Clear();
    EXPECT_EQ(XML::Get(good, "root/a").Get("z").asString("none"), "none");
    // A lookup that starts from a node names that node in its warning, where a lookup by file
    // names the full path.
    EXPECT_TRUE(logs.Contains("no node \"z\" under \"a\""));
}

}  // namespace
