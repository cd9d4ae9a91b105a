/*
 * Holds the hunger level for the whole process: Init starts it from the stored value and the
 * minutes S_TimeManager has already counted, and Tick takes off a step worked out beforehand.
 * Ticking stores nothing, so the level lasts only if SetState is called.
 */
#include "game/core/S_HungerManager.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/NeedsDesign.hpp"
#include "game/core/S_TimeManager.hpp"

namespace petnook {
using namespace meter_math;

void S_HungerManager::Init() {
  const auto& d = NeedsDesign::Current();
  currentHungerLevel = StartValue("lastHungerLevel", d.initialHungerValue, d.hungerDeclarationRatePerMin,
                                  S_TimeManager::minutesSinceLastStart);
  tickMultiplier = kTickMultiplier;
  SyncDeclarationRate();
}
void S_HungerManager::SyncDeclarationRate() {
  // At 6 percent per minute, a tick takes 6 / 100 / 60 = 0.001 off the level.
  declarationRatePerTick = NeedsDesign::Current().hungerDeclarationRatePerMin / 100.0f * tickMultiplier;
}
void S_HungerManager::Tick() { currentHungerLevel = Clamp01(currentHungerLevel - declarationRatePerTick); }
void S_HungerManager::SetState(float currentHunger) { engine::SettingsStore::SetFloat("lastHungerLevel", currentHunger); }
void S_HungerManager::Reset() {
  currentHungerLevel = declarationRatePerTick = tickMultiplier = 0;
  isHungry = false;
}
static engine::ResetOnRestart reset("S_HungerManager", S_HungerManager::Reset);

}  // namespace petnook
