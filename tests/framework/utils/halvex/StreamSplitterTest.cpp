/*
 * Tests the splitter that reads a stream in blocks of 32 characters and hands out the tokens
 * between separators one at a time. Tokens collects them for the table of cases; the other tests
 * watch how far the stream has been read and what a read error leaves behind.
 */
#include "framework/utils/halvex/StreamSplitter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "framework/utils/halvex/TypeChangeHelper.h"

namespace {

using Halvex::Base::TypeChange::StreamSplitter;
using Halvex::Base::TypeChange::TypeChangeHelper;

std::vector<std::string> Tokens(const std::string& text, char splitor) {
    std::istringstream reader(text);
    std::vector<std::string> tokens;
    for (const std::string& token : TypeChangeHelper::ReadStringFromReader(reader, splitor)) {
        tokens.push_back(token);
    }
    return tokens;
}

TEST(ReadStringFromReaderTest, Cases) {
    const std::string seventy(70, 'q');
    // The comma is character 31, the last of the first block, so "b" opens the next block and its
    // token runs on into a third.
    const std::string across = std::string(31, 'a') + ",b" + std::string(40, 'c');
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    };
    // A separator ends a token and does not start another: "a,,b," has three tokens with no empty
    // one at the end, "," has one empty token, and empty text has none.
    const Case cases[] = {
        {seventy, {seventy}},
        {"a,,b,", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {",", {""}},
        {across, {std::string(31, 'a'), std::string("b") + std::string(40, 'c')}},
        // The separator falls exactly on a block boundary.
        {std::string(32, 'x') + "," + "y", {std::string(32, 'x'), "y"}},
        {std::string(31, 'x') + "," + "y", {std::string(31, 'x'), "y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tokens(c.text, ','), c.tokens) << c.text;
    }
    // The lengths of 31 and 32 above meet a block edge only while this size holds.
    EXPECT_EQ(TypeChangeHelper::READER_FRAME_SIZE, 32);
}

TEST(ReadStringFromReaderTest, ReadsLazily) {
    std::istringstream reader(std::string("one;two;") + std::string(100, 'z'));
    StreamSplitter splitter = TypeChangeHelper::ReadStringFromReader(reader, ';');
    std::string token;
    ASSERT_TRUE(splitter.Next(token));
    EXPECT_EQ(token, "one");
    // Only the first block has been taken from the stream so far.
    EXPECT_EQ(reader.tellg(), 32);
    ASSERT_TRUE(splitter.Next(token));
    EXPECT_EQ(token, "two");
    // The last token has no separator after it; the end of the stream closes it.
    ASSERT_TRUE(splitter.Next(token));
    EXPECT_EQ(token, std::string(100, 'z'));
    EXPECT_FALSE(splitter.Next(token));
    EXPECT_FALSE(splitter.Failed());
}

// Hands out its text, then fails the way a broken device does.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        // The read area points into text_ itself, so the string must not change or move
        // afterwards.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Called when the read area is used up, so the failure comes after the last character and not
    // before.
    int_type underflow() override { throw std::runtime_error("device lost"); }

private:
    std::string text_;
};

TEST(ReadStringFromReaderTest, StopsAtAReadErrorKeepingEarlierTokens) {
    // The text has 44 characters: the first block succeeds, the second breaks off after 12. The
    // run of c was never finished, so it is not handed out as a token.
    FailingBuffer buffer("a,b," + std::string(40, 'c'));
    std::istream reader(&buffer);
    StreamSplitter splitter(reader, ',');
    std::vector<std::string> tokens;
    for (const std::string& token : splitter) {
        tokens.push_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b"}));
    // This is how a caller tells a broken stream from a normal end, since the loop simply stops in
    // both.
    EXPECT_TRUE(splitter.Failed());
}

}  // namespace
