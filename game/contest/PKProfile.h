#pragma once
#include <string>

// The player's side of a contest: head, name, the profile counters a
// finished contest raises, and the hearts it pays.
namespace PKProfile {

int PlayerHeadID();
// The player's (default) name in the current language.
std::string PlayerName();
// One more contest; a win also counts and may set the best score. Saved.
void CountContest(bool win, int score);
// The first three finished contests pay 100 hearts per win, later wins
// the score; a loss pays none.
int ContestHearts(bool win, int score);

}  // namespace PKProfile
