#pragma once
#include <deque>
#include <string>

#include "game/contest/PKData.h"
#include "game/dress/records/ZafirelData.h"
#include "tests/game/dress/GameFixture.h"

namespace contest_test {

// Integer draws handed out in order; an empty script answers the range's
// lowest value. A draw outside its range fails the test.
class ScriptedDraws {
public:
    void Script(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    int operator()(int min, int maxExclusive);
    bool Exhausted() const { return values_.empty(); }

private:
    std::deque<int> values_;
};

// A started game whose contest data starts fresh, with scripted draws.
class ContestFixture : public dress_test::GameFixture {
protected:
    testing_support::GameHarness& BootContest();
    void RestartContest();
    static PKData& pk() { return PKData::GetInstance(); }
    // Sets a global parameter of the loaded table.
    static void SetGlobal(const std::string& key, const std::string& value);
    // An outfit of the given dress ids, each under its row's category and slot.
    static ZafirelData Outfit(std::initializer_list<int> dressIds);
    // Replaces the opponent table by one row per (level, must-wear, paid picks).
    struct NpcRow {
        int level;
        std::string mustWear;
        int coinDressup;
    };
    static void SetNpcRows(std::initializer_list<NpcRow> rows);

    ScriptedDraws draws;
};

}  // namespace contest_test
