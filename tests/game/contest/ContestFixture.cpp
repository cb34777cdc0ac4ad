/*
 * Puts a contest under the test's control: random draws come from a script, and table rows and
 * outfits are set up directly. BootContest and RestartContest route the contest's draws to the
 * script, and the other helpers work on the tables of the running game.
 */
#include "tests/game/contest/ContestFixture.h"

#include <gtest/gtest.h>

#include "game/dress/DressData.h"

namespace contest_test {

int ScriptedDraws::operator()(int min, int maxExclusive) {
    if (values_.empty()) return min;
    const int v = values_.front();
    values_.pop_front();
    // A draw out of range marks the test as failed but is still returned.
    EXPECT_TRUE(v >= min && v < maxExclusive) << "scripted draw " << v << " outside [" << min << ", " << maxExclusive << ")";
    return v;
}

testing_support::GameHarness& ContestFixture::BootContest() {
    auto& harness = Boot();
    pk().RandomRange = [this](int min, int maxExclusive) { return draws(min, maxExclusive); };
    return harness;
}

void ContestFixture::RestartContest() {
    Restart();
    // Installed again after the restart; what is left of the script carries over.
    pk().RandomRange = [this](int min, int maxExclusive) { return draws(min, maxExclusive); };
}

void ContestFixture::SetGlobal(const std::string& key, const std::string& value) {
    auto* row = DressData::GetInstance().GlobalTableDic.Find(key);
    // Leaves only this helper on failure; the calling test runs on.
    ASSERT_NE(row, nullptr) << key;
    row->param1 = value;
}

ZafirelData ContestFixture::Outfit(std::initializer_list<int> dressIds) {
    ZafirelData data;
    data.DressBodyDataDic = DressBodyMap{};
    for (int id : dressIds) {
        const auto* row = DressData::GetInstance().DressUpTableDic.Find(id);
        EXPECT_NE(row, nullptr) << "no dress " << id;
        // Two dresses with the same category and slot share one entry, so the later id wins.
        if (row) (*data.DressBodyDataDic)[row->BigEquipTypeID][row->SmallEquipType] = id;
    }
    return data;
}

void ContestFixture::SetNpcRows(std::initializer_list<NpcRow> rows) {
    auto& table = pk().NPCRandomTableDic;
    table.clear();
    int id = 1;
    for (const NpcRow& r : rows) {
        NPCRandomJsonObject row;
        row.ID = id;
        row.randomTypeID = r.level;
        row.randomMustWear = r.mustWear;
        row.coinDressup = r.coinDressup;
        // The key equals the row's ID, as id is raised only after both are set: three rows get 1,
        // 2 and 3.
        table.Add(id++, row);
    }
}

}  // namespace contest_test
