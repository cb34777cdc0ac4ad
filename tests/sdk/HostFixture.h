#pragma once
#include <gtest/gtest.h>

#include "platform/host/SimHost.h"

namespace sdktest {

// A SimHost as the host of the SDK's bridge, without a game around it:
// for the contract of each platform implementation with the host.
class HostFixture : public ::testing::Test {
protected:
    explicit HostFixture(host::SimHostSettings settings = {}) : sim(std::move(settings)) { host::Bridge::Set(&sim); }
    ~HostFixture() override { host::Bridge::Set(nullptr); }

    // Nullable: the last call, null before any.
    const host::JournalEntry* Last() const { return sim.journal().empty() ? nullptr : &sim.journal().back(); }

    host::SimHost sim;
};

}  // namespace sdktest
