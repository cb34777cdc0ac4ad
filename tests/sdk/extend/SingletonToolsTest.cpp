/*
 * Builds singletons through hidden constructors and looks up parent components in a small node
 * tree. Hidden and NeedsArgument go straight to SingletonCreator, one with a parameterless
 * constructor and one without, while Counted goes through the Singleton base and counts its start
 * hook. Counted's instance outlives a single call, so its test disposes it at the start and at the
 * end. The lookup test needs a Runtime before it creates nodes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/extend/Singleton.h"
#include "sdk/extend/SingletonCreator.h"
#include "sdk/extend/Sys.h"
#include "tests/support/GameHarness.h"

namespace sdktest {
namespace {

class Hidden {
    friend class Kp::Extend::SingletonCreator;
    Hidden() = default;

public:
    int value = 5;
};

class NeedsArgument {
    friend class Kp::Extend::SingletonCreator;
    // Declaring this constructor suppresses the implicit default one, so the creator has to report
    // the lack at run time with an exception.
    explicit NeedsArgument(int) {}
};

class Counted : public Kp::Extend::Singleton<Counted> {
    friend class Kp::Extend::SingletonCreator;
    friend class Kp::Extend::Singleton<Counted>;
    Counted() = default;

protected:
    void OnSingletonInit() override { ++starts; }

public:
    // Belongs to the object, not the class: a fresh instance counts from 0 and reads 1 after its
    // own start.
    int starts = 0;
};

TEST(SingletonCreatorTest, MakesThroughTheHiddenConstructorOrSaysWhichTypeHasNone) {
    EXPECT_EQ(Kp::Extend::SingletonCreator::CreateSingleton<Hidden>()->value, 5);
    try {
        Kp::Extend::SingletonCreator::CreateSingleton<NeedsArgument>();
        FAIL() << "made without a parameterless constructor";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        // rfind with position 0 can match only at index 0, so this is a prefix check.
        EXPECT_EQ(what.rfind("Non-Public Constructor() not found! in ", 0), 0u) << what;
        EXPECT_NE(what.find("NeedsArgument"), std::string::npos) << what;
    }
}

TEST(SingletonCreatorTest, PlainSingletonStartsOnceUntilDisposedAndHasNoInit) {
    Counted::Dispose();
    Counted& first = Counted::Instance();
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(first.starts, 1);
    EXPECT_THROW(first.init(), std::logic_error);
    Counted::Dispose();
    EXPECT_EQ(Counted::Instance().starts, 1) << "a fresh one starts again";
    Counted::Dispose();
}

TEST(SysFindParentTest, NearestParentWithTheComponentNeverItself) {
    testing_support::TempDir dir;
    engine::RuntimeOptions options;
    options.dataDir = dir.path();
    options.clock = std::make_shared<engine::FakeClock>();
    engine::Runtime runtime(options);
    auto* outer = engine::Node::Create("outer");
    auto* outerCanvas = outer->AddComponent<engine::Canvas>();
    auto* inner = engine::Node::Create("inner", outer);
    // inner carries a canvas and also has one above it, so a lookup that began at the node itself
    // would return innerCanvas here instead of outerCanvas.
    auto* innerCanvas = inner->AddComponent<engine::Canvas>();
    auto* leaf = engine::Node::Create("leaf", inner);
    auto* deep = engine::Node::Create("deep", leaf);
    EXPECT_EQ(Kp::Extend::Sys::FindParent<engine::Canvas>(deep), innerCanvas);
    EXPECT_EQ(Kp::Extend::Sys::FindParent<engine::Canvas>(inner), outerCanvas) << "its own canvas is skipped";
    EXPECT_EQ(Kp::Extend::Sys::FindParent<engine::Canvas>(outer), nullptr);
    EXPECT_EQ(Kp::Extend::Sys::FindParent<engine::Canvas>(nullptr), nullptr);
}

}  // namespace
}  // namespace sdktest
