#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/GardenTools.h"
#include "sdk/facade/HexloSDKControl.h"
#include "tests/support/GameHarness.h"

namespace sdktest {

// The whole game headless, past its start steps, with a fresh toolbox, for
// driving the SDK facade against SimHost.
class SdkFixture : public ::testing::Test {
protected:
    explicit SdkFixture(testing_support::HarnessOptions options = {});
    ~SdkFixture() override;

    testing_support::GameHarness& game() { return *game_; }
    host::SimHost& host() { return game_->host(); }
    HexloSDKControl& control() { return HexloSDKControl::Instance(); }

    // First text argument of every journal call of `method`, in order.
    std::vector<std::string> Placements(const std::string& method) const;
    // Whether a toast with this text is showing or waiting.
    bool ToastShown(const std::string& text) const;
    bool SoundPaused() const;
    // Whether a line of the SDK's own log (the host's "d") holds `fragment`.
    bool SdkLogged(const std::string& fragment) const;

private:
    std::unique_ptr<testing_support::GameHarness> game_;
};

}  // namespace sdktest
