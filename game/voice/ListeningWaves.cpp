/*
 * Shows a sprite and swells it in a sine rhythm while the recorder records or the player plays,
 * and otherwise hides it and rewinds the rhythm.
 */
#include "game/voice/ListeningWaves.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/voice/AudioPlayer.hpp"
#include "game/voice/AudioRecorder.hpp"

namespace petnook {

void ListeningWaves::Start() {
  if (waves) restScale_ = waves->transform()->localScale;
}

void ListeningWaves::Update() {
  if (!waves) return;
  const bool hearing = recorder && recorder->State() == RecordingState::Record;
  const bool talking = player && player->isPlaying();
  waves->SetEnabled(hearing || talking);
  if (!waves->enabled()) {
    phase_ = 0;
    return;
  }
  phase_ += engine::Time::deltaTime() * pulsePerSecond;
  // phase_ counts pulses, hence the factor of two pi; a pulseAmount of 0.12 swings the scale
  // between 0.88 and 1.12.
  const float k = 1 + pulseAmount * std::sin(phase_ * 6.2831853f);
  waves->transform()->localScale = {restScale_.x * k, restScale_.y * k, restScale_.z};
}

}  // namespace petnook
