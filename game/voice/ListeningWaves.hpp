#pragma once
// The sound waves beside the recording room's microphone: they show and pulse while the pet hears the
// player speak or says it back, and stay hidden while the room is quiet.
#include "engine/core/component.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

class AudioRecorder;
class AudioPlayer;

class ListeningWaves : public engine::Component {
 public:
  AudioRecorder* recorder = nullptr;
  AudioPlayer* player = nullptr;
  engine::SpriteRenderer* waves = nullptr;
  float pulsePerSecond = 2.5f;
  float pulseAmount = 0.12f;

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 restScale_{1, 1, 1};
  float phase_ = 0;
};

}  // namespace petnook
