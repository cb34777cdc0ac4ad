/*
 * Covers the two singleton templates and the offline timer, which is itself reached as a
 * singleton. Counter shows that both accessors give one object until it is cleared, Shared that
 * threads racing for the first access get the same one, and the timer that elapsed time is
 * measured from a moment stored under a key.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/utils/SingleTon.h"
#include "framework/utils/SingletonBase.h"
#include "framework/utils/TIO_TimeManager.h"
#include "tests/support/GameHarness.h"

namespace {

struct Counter : SingleTon<Counter> {
    int value = 0;
};

TEST(SingleTon, IsCreatedOnceAndAfreshAfterBeingCleared) {
    Counter::Instance().value = 4;
    EXPECT_EQ(&Counter::Instance(), &Counter::GetInstance());
    EXPECT_EQ(Counter::GetInstance().value, 4);
    Counter::SetInstance(nullptr);
    EXPECT_FALSE(Counter::HasInstance());
    // The 4 set earlier is gone, so this access built a new object.
    EXPECT_EQ(Counter::Instance().value, 0);
}

struct Shared : SingletonBase<Shared> {
    int id = 0;
};

TEST(SingletonBase, ThreadsShareOneInstance) {
    std::vector<Shared*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector sized beforehand, and i is copied because the
    // loop goes on changing it.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &Shared::GetInstance(); });
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, &Shared::GetInstance());
}

TEST(TIO_TimeManager, CountsOfflineTimeFromTheStoredMoment) {
    testing_support::HarnessOptions o;
    o.boot = false;
    testing_support::GameHarness h(o);
    auto& timer = TZ::TIO_TimeManager::Instance();
    EXPECT_EQ(timer.GetOfflineTimeToInt(TZ::TimeType::Second, "OfflineGift"), 0);  // never stored: now
    timer.SetOfflineTime("OfflineGift");
    h.clock().AdvanceSeconds(2.5 * 3600);
    // The same 2.5 hours read as 2 whole hours, 150 minutes or 9000 seconds.
    EXPECT_EQ(timer.GetOfflineTimeToInt(TZ::TimeType::Hour, "OfflineGift"), 2);
    EXPECT_EQ(timer.GetOfflineTimeToInt(TZ::TimeType::Minute, "OfflineGift"), 150);
    EXPECT_DOUBLE_EQ(timer.GetOfflineTimeToDouble(TZ::TimeType::Second, "OfflineGift"), 9000.0);
}

}  // namespace
