#pragma once
#include <string>

#include "tests/game/dress/GameFixture.h"

namespace home_test {

inline constexpr const char* kMain = "CanvasRoot/Canvas/Main";
inline constexpr const char* kStartBg = "CanvasRoot/Canvas/StartPanel/bg";

// A booted game, with steps to reach the home screen as a player does.
class HomeFixture : public dress_test::GameFixture {
protected:
    // The game booted. Unless `keepTutorial`, the first run's tutorial step
    // is dropped: its forced click would take every other home touch.
    testing_support::GameHarness& Boot(testing_support::HarnessOptions options = {});
    void Restart();
    // Taps the title screen and waits until the home screen has finished
    // its entry (the character takes touches).
    testing_support::GameHarness& GoHome(testing_support::HarnessOptions options = {});
    // Waits (at most `seconds`) until the node at `path` is shown.
    bool WaitShown(const std::string& path, double seconds = 5);
    // The text of the Text component at `path`, "" when missing.
    std::string TextAt(const std::string& path);
    // True when a toast shows or waits to show `text`.
    static bool Toasted(const std::string& text);

    bool keepTutorial = false;
};

}  // namespace home_test
