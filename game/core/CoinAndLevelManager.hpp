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
  static void LevelUP();
  static void GodMode();
  static void Reset();
};

}  // namespace petnook
