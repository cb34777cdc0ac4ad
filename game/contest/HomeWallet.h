#pragma once

// What the top bar and the profile show of the player's purse. One place to
// read it, so the screens do not care where the currency is kept.
namespace HomeWallet {
int Gold();
int Hearts();
int Tickets();
}  // namespace HomeWallet
