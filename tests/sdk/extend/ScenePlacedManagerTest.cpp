#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/host/Messages.h"
#include "sdk/core/CoreManager.h"
#include "sdk/tool/ToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

testing_support::HarnessOptions NoScene() {
    testing_support::HarnessOptions o;
    o.boot = false;  // nothing has asked for a manager yet
    return o;
}

// Managers a scene already holds, on objects not named after them.
class ScenePlacedManagerTest : public SdkFixture {
protected:
    ScenePlacedManagerTest() : SdkFixture(NoScene()) {
        auto* root = engine::Node::Create("SdkRoot");
        core = engine::Node::Create("Core", root)->AddComponent<Kp::CoreManager>();
        tool = engine::Node::Create("Tool", root)->AddComponent<Kp::ToolManager>();
    }
    Kp::CoreManager* core;
    Kp::ToolManager* tool;
};

TEST_F(ScenePlacedManagerTest, HearsTheHostAndServesAsTheInstanceLikeOneMadeInCode) {
    // The host answers before anyone asked for the manager by Instance().
    std::optional<bool> loaded;
    core->SetOnNewConfigFectched([&](bool ok) { loaded = ok; });
    host::Messages::Get().Post("CoreManager", "GetGameConfigCallBack", "0");
    game().step();
    EXPECT_EQ(loaded, true);

    EXPECT_EQ(Kp::CoreManager::Instance(), core);
    EXPECT_EQ(Kp::ToolManager::Instance(), tool);
    EXPECT_EQ(core->mTag, "Core");
    EXPECT_EQ(tool->mTag, "Tool");
    host().ClearJournal();
    core->OpenRank();
    tool->ShockPhone();
    ASSERT_EQ(host().journal().size(), 2u) << "each has its Android platform";
    EXPECT_EQ(host().journal()[0].method, "openRank");
    EXPECT_EQ(host().journal()[1].method, "shockPhone");
}

}  // namespace
}  // namespace sdktest
