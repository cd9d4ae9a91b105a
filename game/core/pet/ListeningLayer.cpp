#include "game/core/pet/ListeningLayer.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace petnook::pet {
namespace {
constexpr int kListeningLayer = 1;

engine::AudioSource* effects() { return AudioManager::Instance ? AudioManager::Instance->effectsAsrc : nullptr; }

// The recording room shows the listening layer in full and keeps the pet's sounds on: a fade the house
// started just before the player went in stops there and leaves both to the room.
bool inRecordingRoom() { return LevelManagerScript::activeRoom == Rooms::Recording; }
}  // namespace

engine::Sequence RaiseListeningLayer(bool& startedListeningAgain) {
  startedListeningAgain = true;
  float weight = 0;
  while (weight < 1 && !inRecordingRoom()) {
    weight = std::min(1.0f, weight + 2 * engine::Time::deltaTime());
    anim::SetLayerWeight(LevelManagerScript::characterAnimator, kListeningLayer, weight);
    co_await engine::NextFrame{};
  }
  startedListeningAgain = false;
}

engine::Sequence LowerListeningLayer(const bool& startedListeningAgain) {
  float weight = 1;
  while (!inRecordingRoom()) {
    if (startedListeningAgain || weight <= 0) {
      anim::SetLayerWeight(LevelManagerScript::characterAnimator, kListeningLayer, 0);
      // The pet's sounds come back, unless the player has switched effects off.
      if (auto* e = effects()) e->mute = !AudioManager::Instance->effectsEnabled;
      co_return;
    }
    weight -= engine::Time::deltaTime();
    anim::SetLayerWeight(LevelManagerScript::characterAnimator, kListeningLayer, std::max(weight, 0.0f));
    co_await engine::NextFrame{};
  }
}

void StartListeningAnims(engine::Component& owner, bool& startedListeningAgain) {
  if (auto* e = effects()) {
    e->Stop();
    e->mute = true;
  }
  owner.StartSequence(RaiseListeningLayer(startedListeningAgain));
}

void StopListeningAnims(engine::Component& owner, bool& startedListeningAgain) {
  owner.StartSequence(LowerListeningLayer(startedListeningAgain));
}

}  // namespace petnook::pet
