#pragma once
// Sleep (1 = rested): falls every tick while awake, rises while the pet sleeps (also while the game is closed).
namespace petnook {

class S_SleepManager {
 public:
  static inline float currentSleepLevel = 0;
  static inline float declarationRatePerTick = 0;
  static inline float increasePerTick = 0;
  static inline bool isSleeping = false;
  static inline bool isSleepy = false;
  static inline float tickMultiplier = 0;

  static void Init();
  static void SyncDeclarationRate();
  static void SyncIncreaseRate();
  static void Tick();
  static void TickPositive();
  static void SetState(float currentSleep);
  static void Reset();
};

}  // namespace petnook
