/*
 * Gives popup buttons the mini-game button sound, by direct call or through its exposed name.
 */
#include "game/rewards/PopupReferences.hpp"

#include "game/rewards/RewardSounds.hpp"

namespace petnook {

PopupReferences::PopupReferences() { Expose("PlayClicAudio", [] { reward_sounds::MiniGameButton(); }); }

void PopupReferences::PlayClicAudio() { reward_sounds::MiniGameButton(); }

}  // namespace petnook
