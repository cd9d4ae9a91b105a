/*
 * Pays a run into static balances that change only in memory until SaveBalances writes them, while
 * RaiseHappiness hands its new level to the manager in the same call.
 */
#include "game/minigames/hub/MiniGamePayout.hpp"

#include <algorithm>

#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"

namespace petnook::minigame_payout {

void AddToBalances(int32_t coins, int32_t gems) {
  CoinAndLevelManager::totalCoins += coins;
  CoinAndLevelManager::totalGems += gems;
}

void RaiseHappiness() {
  // A meter at 0.95 ends at 1.0, not 1.05.
  S_HappinesManager::currentHappinesLevel = std::clamp(S_HappinesManager::currentHappinesLevel + kHappinessPerRun, 0.0f, 1.0f);
  S_HappinesManager::SetState(S_HappinesManager::currentHappinesLevel);
}

void SaveBalances() { CoinAndLevelManager::SaveCoinsAndGems(); }

}  // namespace petnook::minigame_payout
