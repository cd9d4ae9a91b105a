/*
 * Runs the toilet meter from static fields: Init lowers the stored level by the time away, Tick
 * takes a step off and TickPositive adds one. The caller chooses between the two, as neither
 * checks usingWC or usingShower. Init needs the minutes S_TimeManager has counted.
 */
#include "game/core/S_WCManager.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/NeedsDesign.hpp"
#include "game/core/S_TimeManager.hpp"

namespace petnook {
using namespace meter_math;

void S_WCManager::Init() {
  const auto& d = NeedsDesign::Current();
  currentWcLevel =
      StartValue("lastWcLevel", d.initialWcValue, d.wcDeclarationRatePerMin, S_TimeManager::minutesSinceLastStart);
  // Both syncs multiply by this, so it comes first.
  tickMultiplier = kTickMultiplier;
  SyncDeclarationRate();
  SyncIncreaseRate();
}
void S_WCManager::SyncDeclarationRate() {
  declarationRatePerTick = NeedsDesign::Current().wcDeclarationRatePerMin / 100.0f * tickMultiplier;
}
// A fraction per minute, not a percentage: no division by 100.
void S_WCManager::SyncIncreaseRate() { increasePerTick = NeedsDesign::Current().wcIncreasePerMin * tickMultiplier; }
void S_WCManager::Tick() { currentWcLevel = Clamp01(currentWcLevel - declarationRatePerTick); }
// With 0.6 gained per minute, each call adds 0.01, until the level stops at 1.
void S_WCManager::TickPositive() { currentWcLevel = Clamp01(currentWcLevel + increasePerTick); }
void S_WCManager::SetState(float currentWC) { engine::SettingsStore::SetFloat("lastWcLevel", currentWC); }
void S_WCManager::Reset() {
  currentWcLevel = declarationRatePerTick = increasePerTick = tickMultiplier = 0;
  usingWC = usingShower = isDirty = false;
}
static engine::ResetOnRestart reset("S_WCManager", S_WCManager::Reset);

}  // namespace petnook
