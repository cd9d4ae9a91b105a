#include "game/core/CoinAndLevelManager.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/StoredNumbers.hpp"

namespace petnook {
using engine::SettingsStore;

void CoinAndLevelManager::Init() {
  currentLevel = {};
  if (LevelManagerScript::firstStartEver) {
    currentLevel.level = 1;
    xp = 0;
    totalCoins = 500;
    totalGems = 20;
    SettingsStore::SetInt("coins", 500);
    SettingsStore::SetInt("gems", 20);
    SetValues(1, 0, 500);
  } else {
    // Each through its range: a level below the table's first, or a negative balance, is none the game wrote.
    currentLevel.level = stored::Int("level", 1, 1, std::numeric_limits<int32_t>::max());
    totalCoins = stored::Int("coins", 0, 0, stored::kMaxBalance);
    totalGems = stored::Int("gems", 0, 0, stored::kMaxBalance);
  }
  nextLevel = JsonParserScript::GetNextLevelRequirementsData(currentLevel.level + 1);
  xp = stored::Count("xp");
  LevelManagerScript::UpdateGemAndCoinDisplays(totalCoins, totalGems);
  LevelManagerScript::BruteUpdateDisplays(xp, 0, nextLevel.xpRequired, currentLevel.level);
}

void CoinAndLevelManager::SetValues(int32_t currentLvl, int32_t xpValue, int32_t coins) {
  SettingsStore::SetInt("level", currentLvl);
  SettingsStore::SetInt("xp", xpValue);
  SettingsStore::SetInt("coins", coins);
  SettingsStore::SetInt("gems", totalGems);
  SettingsStore::Save();
}

void CoinAndLevelManager::SaveCoinsAndGems() {
  SettingsStore::SetInt("coins", totalCoins);
  SettingsStore::SetInt("gems", totalGems);
  SettingsStore::Save();
}

void CoinAndLevelManager::SetXPState() { SettingsStore::SetInt("xp", xp); }

void CoinAndLevelManager::LevelUP() {
  engine::Debug::Log("LEVELING UP from " + std::to_string(currentLevel.level) + " to " + std::to_string(nextLevel.level));
  currentLevel = nextLevel;
  nextLevel = JsonParserScript::GetNextLevelRequirementsData(currentLevel.level + 1);
  xp = 0;
  totalCoins += currentLevel.coinBonus;
  totalGems += currentLevel.gemBonus;
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
}

void CoinAndLevelManager::GodMode() {
  totalGems += 1000;
  totalCoins += 1000;
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
}

void CoinAndLevelManager::Reset() {
  totalCoins = totalGems = xp = 0;
  currentLevel = nextLevel = {};
}
static engine::ResetOnRestart reset("CoinAndLevelManager", CoinAndLevelManager::Reset);

}  // namespace petnook
