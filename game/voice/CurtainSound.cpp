/*
 * Plays the curtain's swish once through the shared effects source, and stays silent when the
 * bank, its source or the clip is unset.
 */
#include "game/voice/CurtainSound.hpp"

#include "game/core/AudioManager.hpp"

namespace petnook {

CurtainSound::CurtainSound() { Expose("PlayCurtainSound", [this] { PlayCurtainSound(); }); }

void CurtainSound::PlayCurtainSound() {
  AudioManager* bank = AudioManager::Instance;
  if (!bank || !bank->effectsEnabled || !bank->effectsAsrc || !swish) return;
  bank->effectsAsrc->PlayOneShot(swish);
}

}  // namespace petnook
