#pragma once
// Happiness: falls every tick, rises by petting, potions and mini-game wins.
namespace petnook {

class S_HappinesManager {
 public:
  static inline float currentHappinesLevel = 0;
  static inline float declarationRatePerTick = 0;
  static inline bool isUnhappy = false;
  static inline float tickMultiplier = 0;

  static void Init();
  static void SyncDeclarationRate();
  static void Tick();
  static void SetState(float currentHappiness);
  static void Reset();
};

}  // namespace petnook
