#pragma once
// Hunger (1 = fed): falls every tick, rises by feeding and potions.
namespace petnook {

class S_HungerManager {
 public:
  static inline float currentHungerLevel = 0;
  static inline float declarationRatePerTick = 0;
  static inline bool isHungry = false;
  static inline float tickMultiplier = 0;

  static void Init();
  static void SyncDeclarationRate();
  static void Tick();
  static void SetState(float currentHunger);
  static void Reset();
};

}  // namespace petnook
