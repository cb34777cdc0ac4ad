/*
 * Checks that the random choice helper reaches the whole list, gives a default value for an empty
 * one and repeats its picks for equal seeds.
 */
#include "framework/utils/halvex/BaseRandomHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Halvex::Base::Random::BaseRandomHelper;

TEST(ChoiceTest, EmptyListGivesTheDefault) {
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<int>{}), 0);
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<std::string>{}), "");
    auto random = BaseRandomHelper::CreateRandom(1);
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<int>{}, random), 0);
}

TEST(ChoiceTest, OneItemListGivesThatItem) {
    EXPECT_EQ(BaseRandomHelper::Choice(std::vector<std::string>{"only"}), "only");
}

TEST(ChoiceTest, PicksEveryItemAndNothingElse) {
    const std::vector<int> items{10, 20, 30, 40};
    auto random = BaseRandomHelper::CreateRandom(42);
    std::set<int> seen;
    // With four items and even odds, 400 draws miss a given item with a chance of 0.75 to the
    // power 400, and the fixed seed makes each run draw alike.
    for (int i = 0; i < 400; ++i) {
        seen.insert(BaseRandomHelper::Choice(items, random));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
}

TEST(ChoiceTest, SameSeedSamePicks) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Two generators are needed, since drawing both picks from one would advance it between them.
    auto first = BaseRandomHelper::CreateRandom(7);
    auto second = BaseRandomHelper::CreateRandom(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(BaseRandomHelper::Choice(items, first), BaseRandomHelper::Choice(items, second));
    }
}

}  // namespace
