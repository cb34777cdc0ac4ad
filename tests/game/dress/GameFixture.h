#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

namespace dress_test {

// Drops the event table and every singleton a run of the game fills, so
// each test (and each restart) starts as a fresh process would.
void ResetGameState();

// A whole game booted headless and started (FrameWorkLanuch has run).
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Boots a game; the fixture keeps it.
    testing_support::GameHarness& Boot(testing_support::HarnessOptions options = {});
    // Ends the run and starts a new one on the same data folder.
    void Restart();

    std::unique_ptr<testing_support::GameHarness> game;
};

}  // namespace dress_test
