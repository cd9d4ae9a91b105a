#pragma once
// Paying a mini-game run into the player's balances: coins and gems on the static balances, saved at once,
// and the pet a little happier for having played.
#include <cstdint>

namespace petnook::minigame_payout {

// Happiness gained by a paid run, on the 0..1 meter.
inline constexpr float kHappinessPerRun = 0.1f;

void AddToBalances(int32_t coins, int32_t gems);
// +0.1, clamped to 0..1, and written to the meter's key at once: the main scene re-reads the stored
// meters when it opens again.
void RaiseHappiness();
// Writes "coins" and "gems" and flushes the store.
void SaveBalances();

}  // namespace petnook::minigame_payout
