/*
 * Keeps balances, level and experience as process-wide statics and copies them to the settings
 * store. The level table has to be loaded before Init, which reads the saved values and fetches
 * nextLevel, whose requirement GrantXp divides by. GrantXp calls LevelUP when that requirement is
 * passed and then stores the result; LevelUP itself changes only the statics.
 */
#include "game/core/CoinAndLevelManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/StoredNumbers.hpp"

namespace petnook {
using engine::SettingsStore;

namespace {
// A stored level outside the table (below 1, or beyond the top after a table change or a damaged save)
// would stop the start in the table lookup: it counts as the nearest end of the table.
int32_t playableLevel(int32_t stored) {
  const int32_t top = CoinAndLevelManager::TopLevel();
  const int32_t level = std::clamp(stored, 1, top);
  if (level != stored)
    engine::Debug::Log("Stored level " + std::to_string(stored) + " is outside the level table; taken as " +
                       std::to_string(level));
  return level;
}
}  // namespace

int32_t CoinAndLevelManager::TopLevel() {
  // A table of 12 rows gives 10. The lower bound of 1 covers an empty or short table and keeps the
  // range valid for std::clamp in playableLevel.
  return std::max<int32_t>(1, static_cast<int32_t>(JsonParserScript::levels.size()) - 2);
}

void CoinAndLevelManager::Init() {
  currentLevel = {};
  if (LevelManagerScript::firstStartEver) {
    currentLevel.level = 1;
    xp = 0;
    totalCoins = 500;
    totalGems = 20;
    SettingsStore::SetInt("coins", 500);
    SettingsStore::SetInt("gems", 20);
    // Experience is read back from the store further down, so the zero has to be written here
    // first. The gems must be set before this call, as SetValues writes the static total.
    SetValues(1, 0, 500);
  } else {
    currentLevel.level = playableLevel(SettingsStore::GetInt("level", 0));
    // Balances through their range: a negative one is none the game wrote.
    totalCoins = stored::Int("coins", 0, 0, stored::kMaxBalance);
    totalGems = stored::Int("gems", 0, 0, stored::kMaxBalance);
  }
  nextLevel = JsonParserScript::GetNextLevelRequirementsData(currentLevel.level + 1);
  xp = stored::Count("xp");
  if (AtTopLevel()) xp = nextLevel.xpRequired;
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
  if (AtTopLevel()) return;
  engine::Debug::Log("LEVELING UP from " + std::to_string(currentLevel.level) + " to " + std::to_string(nextLevel.level));
  // From here currentLevel is the level just reached, so the bonuses below come from its row.
  currentLevel = nextLevel;
  nextLevel = JsonParserScript::GetNextLevelRequirementsData(currentLevel.level + 1);
  xp = 0;
  totalCoins += currentLevel.coinBonus;
  totalGems += currentLevel.gemBonus;
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
}

bool CoinAndLevelManager::GrantXp(int32_t points) {
  // The excess is worked out in single precision and rounded up, as the bar measures it.
  const float overflow = static_cast<float>(xp + points) / static_cast<float>(nextLevel.xpRequired) - 1.0f;
  xp += points;
  const bool levelUp = overflow > 0 && !AtTopLevel();
  if (levelUp) {
    LevelUP();
    // With 80 XP, 45 points and a requirement of 100, overflow is 0.25. LevelUP has made that same
    // row currentLevel, so 0.25 of 100 carries 25 XP. Meeting the requirement exactly gives 0 and
    // doesn't raise.
    xp = static_cast<int32_t>(std::ceil(overflow * static_cast<float>(currentLevel.xpRequired)));
  }
  // Also replaces the excess carried by a raise that has just reached the top.
  if (AtTopLevel()) xp = nextLevel.xpRequired;
  if (levelUp) SetValues(currentLevel.level, xp, totalCoins);
  else SetXPState();
  return levelUp;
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
