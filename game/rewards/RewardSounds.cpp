/*
 * Forwards each sound to the shared audio manager, reading its instance afresh on every call and
 * keeping no pointer to it.
 */
#include "game/rewards/RewardSounds.hpp"

#include "game/core/AudioManager.hpp"

namespace petnook::reward_sounds {

void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}
void MiniGameButton() {
  if (AudioManager::Instance) AudioManager::Instance->PlayMiniGameButtonSound();
}
void SpinTick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySpinSound();
}
void SpinningDone() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySpinningDoneSound();
}
void Wind() {
  if (AudioManager::Instance) AudioManager::Instance->PlayWindSound();
}
// Reaches into the manager's effects source directly, so that pointer needs its own null check as
// well.
void StopEffects() {
  if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->Stop();
}

}  // namespace petnook::reward_sounds
