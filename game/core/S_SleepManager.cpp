/*
 * Restores the sleep level at Init, counting the time away as rest or as tiring, then moves it by
 * one of two steps worked out in advance. Neither tick looks at isSleeping, so the caller picks
 * Tick or TickPositive. S_TimeManager's minutes must be ready before Init.
 */
#include "game/core/S_SleepManager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/NeedsDesign.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/StoredNumbers.hpp"

namespace petnook {
using namespace meter_math;
using engine::SettingsStore;

void S_SleepManager::Init() {
  const auto& d = NeedsDesign::Current();
  const int minutes = S_TimeManager::minutesSinceLastStart;
  const std::optional<float> stored = stored::Meter("lastSleepLevel");
  // Both are needed: without a stored level there is nothing to add the rest to, so the initial
  // value is used even if the flag says asleep.
  if (stored && SettingsStore::GetInt("sleepingNow", 0) == 1) {
    // The pet slept while the game was closed: the time away rested it.
    const float inc = d.sleepIncreasePerMin / 100.0f * static_cast<float>(minutes);
    engine::Debug::Log("inc since lasta start " + std::to_string(inc));
    // From 0.4, at 0.5 percent per minute, 60 minutes away add 0.3 and give 0.7.
    currentSleepLevel = std::clamp(*stored + inc, 0.01f, 1.0f);
  } else {
    currentSleepLevel = StartValue("lastSleepLevel", d.initialSleepValue, d.sleepDeclarationRatePerMin, minutes);
  }
  tickMultiplier = kTickMultiplier;
  SyncDeclarationRate();
  SyncIncreaseRate();
}
void S_SleepManager::SyncDeclarationRate() {
  declarationRatePerTick = NeedsDesign::Current().sleepDeclarationRatePerMin / 100.0f * tickMultiplier;
}
void S_SleepManager::SyncIncreaseRate() {
  increasePerTick = NeedsDesign::Current().sleepIncreasePerMin / 100.0f * tickMultiplier;
}
void S_SleepManager::Tick() { currentSleepLevel = Clamp01(currentSleepLevel - declarationRatePerTick); }
void S_SleepManager::TickPositive() { currentSleepLevel = Clamp01(currentSleepLevel + increasePerTick); }
void S_SleepManager::SetState(float currentSleep) { SettingsStore::SetFloat("lastSleepLevel", currentSleep); }
void S_SleepManager::Reset() {
  currentSleepLevel = declarationRatePerTick = increasePerTick = tickMultiplier = 0;
  isSleeping = isSleepy = false;
}
static engine::ResetOnRestart reset("S_SleepManager", S_SleepManager::Reset);

}  // namespace petnook
