/*
 * Checks the SDK logger in two steps: how Fill puts arguments into a format, and what line and
 * level each writer finally hands to the engine log. Writers are observed through a capture
 * object, so the order of the calls is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "sdk/extend/Log.h"

namespace {

using Kp::Extend::Log;

TEST(SdkLog, PlaceholdersTakeTheirArgumentByPosition) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    };
    // An index is read as a number, so {00} is argument 0, and one argument may be used
    // repeatedly. Doubled braces become single ones and are not read again as a placeholder.
    const Case cases[] = {
        {"a {0} b", {"x"}, "a x b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{00}", {"a"}, "a"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"}}{{", {}, "}{"},
        // Kept as written: no argument for it, or no placeholder at all.
        {"{2}", {"a"}, "{2}"},
        {"{x} {} { 0} {0", {"a"}, "{x} {} { 0} {0"},
        {"{99999999999}", {"a"}, "{99999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Fill(c.format, c.args), c.expected) << c.format;
}

TEST(SdkLog, WritersPrefixTheLineAndNameTheirType) {
    // Has to exist before the first writer is called in order to collect its line.
    engine::LogCapture logs;
    Log::Debug("Pay", "start");
    Log::Debug("Pay", "n={0}", 3);
    Log::Info("Ad", "{0} {1} {2}", true, 1.5, "x");
    Log::Warning("Tj", "late");
    Log::Error("Core", "code {0}", -1);
    // Debug writes two shapes: plain text has no level word, while a call with arguments does.
    // Both arrive at Info level. A bool is written as True with a capital.
    const std::vector<engine::LogEntry> expected = {
        {engine::LogLevel::Info, "RvSDK: Pay start"},
        {engine::LogLevel::Info, "DEBUG/RvSDK: Pay: n=3"},
        {engine::LogLevel::Info, "INFO/RvSDK: Ad: True 1.5 x"},
        {engine::LogLevel::Warning, "WARNING/RvSDK: Tj: late"},
        {engine::LogLevel::Error, "ERROR/RvSDK: Core: code -1"},
    };
    // Asserted first because the loop indexes both lists by the expected length.
    ASSERT_EQ(logs.entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logs.entries()[i].level, expected[i].level) << i;
        EXPECT_EQ(logs.entries()[i].message, expected[i].message) << i;
    }
}

}  // namespace
