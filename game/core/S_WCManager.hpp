#pragma once
// The toilet meter, WC (1 = clean and relieved): falls every tick, rises on the toilet and in the shower.
namespace petnook {

class S_WCManager {
 public:
  static inline float currentWcLevel = 0;
  static inline float declarationRatePerTick = 0;
  static inline float increasePerTick = 0;
  static inline bool usingWC = false;
  static inline bool usingShower = false;
  static inline bool isDirty = false;
  static inline float tickMultiplier = 0;

  static void Init();
  static void SyncDeclarationRate();
  static void SyncIncreaseRate();
  static void Tick();
  static void TickPositive();
  static void SetState(float currentWC);
  static void Reset();
};

}  // namespace petnook
