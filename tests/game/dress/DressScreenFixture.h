#pragma once
#include <string>
#include <vector>

#include "framework/panels/OpenDressType.h"
#include "tests/game/dress/GameFixture.h"

namespace engine {
class Node;
}

namespace dress_test {

// A booted game with the dressing screen opened as the home screen and the
// contest loading screen open it, and the paths a player taps on it.
class DressScreenFixture : public GameFixture {
protected:
    static constexpr const char* kPanel = "CanvasRoot/Canvas/DressPanel";

    // Boots (unless booted) and opens the dressing screen; waits until it is built.
    testing_support::GameHarness& OpenDress(OpenDressType mode, testing_support::HarnessOptions options = {});
    // The tab of category `big`, as a tap path; the tab row is first swiped
    // so that the tab is in view, as a player would.
    std::string Tab(int big);
    // The grid cell at `index`, as a tap path of its clickable part.
    std::string Cell(int index, const char* part = "clickBtn") const;
    // The cells' nodes in grid order (hidden ones included).
    std::vector<engine::Node*> Cells() const;
    // The cell showing dress `id`; -1 when the open grid has none.
    int CellOf(int id) const;
    // The worn ids of the outfit model's category `big`.
    static std::vector<int> Worn(int big);
    // Whether the dressing screen's character wears `path`.
    static bool RoleWears(const std::string& path);
    void Close();
};

}  // namespace dress_test
