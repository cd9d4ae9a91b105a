/*
 * Keeps the happiness level in static fields: Init restores it less the loss for the time away,
 * Tick lowers it, and SetState stores the value it is handed. S_TimeManager must have worked out
 * the minutes away before Init reads them.
 */
#include "game/core/S_HappinesManager.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/NeedsDesign.hpp"
#include "game/core/S_TimeManager.hpp"

namespace petnook {
using namespace meter_math;

void S_HappinesManager::Init() {
  const auto& d = NeedsDesign::Current();
  currentHappinesLevel = StartValue("lastHappinesLevel", d.initialHappinesValue, d.happinesDeclarationRatePerMin,
                                    S_TimeManager::minutesSinceLastStart);
  // Goes before the sync, which multiplies by it: left at 0, the level would not fall at all.
  tickMultiplier = kTickMultiplier;
  SyncDeclarationRate();
}
void S_HappinesManager::SyncDeclarationRate() {
  declarationRatePerTick = NeedsDesign::Current().happinesDeclarationRatePerMin / 100.0f * tickMultiplier;
}
void S_HappinesManager::Tick() { currentHappinesLevel = Clamp01(currentHappinesLevel - declarationRatePerTick); }
void S_HappinesManager::SetState(float currentHappiness) {
  engine::SettingsStore::SetFloat("lastHappinesLevel", currentHappiness);
}
void S_HappinesManager::Reset() {
  currentHappinesLevel = declarationRatePerTick = tickMultiplier = 0;
  isUnhappy = false;
}
static engine::ResetOnRestart reset("S_HappinesManager", S_HappinesManager::Reset);

}  // namespace petnook
