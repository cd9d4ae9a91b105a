#pragma once
// Coins, gems, the level and the experience within it, for the whole process; written to the settings store.
#include <cstdint>

#include "game/core/Catalogue.hpp"

namespace petnook {

class CoinAndLevelManager {
 public:
  static inline int32_t totalCoins = 0;
  static inline Level currentLevel{};
  static inline Level nextLevel{};
  static inline int32_t xp = 0;
  static inline int32_t totalGems = 0;

  static void Init();
  static void SetValues(int32_t currentLvl, int32_t xp, int32_t totalCoins);
  static void SaveCoinsAndGems();
  static void SetXPState();
  // Advances one level and pays its bonus; nothing at the top level.
  static void LevelUP();
  static void GodMode();

  // The experience ledger, which every grant goes through (LevelManagerScript::XpChange). The points are
  // added and written at once; a grant that passes the requirement raises one level (its bonus paid, level,
  // experience and balances stored and flushed) and carries the excess. XP above the new requirement
  // stays until the next grant raises again. True when the level rose.
  static bool GrantXp(int32_t points);
  // The highest level a player reaches: the table's last row only gives the requirement beyond it. There
  // the experience stays at that requirement and the bar shows full.
  static int32_t TopLevel();
  static bool AtTopLevel() { return currentLevel.level >= TopLevel(); }
  static void Reset();
};

}  // namespace petnook
