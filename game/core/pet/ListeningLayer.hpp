#pragma once
// The fades of the pet's listening layer (animation layer 1) around the talking room's listening and
// repeating. The main-scene controller runs them as its own sequences, so a fade finishes even while the
// pet is hidden:
//
//   void LevelManagerScript::StartListeningAnims() { pet::StartListeningAnims(*this, startedListeningAgain); }
//   void LevelManagerScript::StopListeningAnims() { pet::StopListeningAnims(*this, startedListeningAgain); }
#include "engine/core/component.hpp"

namespace petnook::pet {

// Stops and mutes the sound bank's effects source, then raises layer 1 of the pet's animator from 0 to 1
// at 2 per second; `startedListeningAgain` is set while it rises.
void StartListeningAnims(engine::Component& owner, bool& startedListeningAgain);
// Lowers layer 1 from 1 to 0 at 1 per second and unmutes the effects source at the end (unless the player
// switched effects off); listening that starts again meanwhile cuts the fade short (layer 1 at 0, effects
// unmuted). Both fades stop when the pet goes into the recording room, which keeps the layer in full.
void StopListeningAnims(engine::Component& owner, bool& startedListeningAgain);

engine::Sequence RaiseListeningLayer(bool& startedListeningAgain);
engine::Sequence LowerListeningLayer(const bool& startedListeningAgain);

}  // namespace petnook::pet
