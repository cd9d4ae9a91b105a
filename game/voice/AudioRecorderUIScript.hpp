#pragma once
// The recording room's menu of six voice effects. Each button routes the pet's voice source into its own
// mixer group and locks itself (the chosen one cannot be chosen again); while the pet repeats, all six are
// locked, and afterwards the last choice applies again. The group chosen stays on the voice source after
// the room is left.
#include <array>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"

namespace petnook {

enum class Modifiers { Normal = 0, Alien = 1, Baby = 2, Helium = 3, Horror = 4, Robotic = 5 };

class AudioRecorderUIScript : public engine::Component {
 public:
  AudioRecorderUIScript();

  engine::ui::Button *normalButton = nullptr, *alienButton = nullptr, *babyButton = nullptr, *heliumButton = nullptr,
                     *horrorButton = nullptr, *roboticButton = nullptr;
  engine::AudioMixerGroup *normalMixer = nullptr, *alienMixer = nullptr, *babyMixer = nullptr, *heliumMixer = nullptr,
                          *horrorMixer = nullptr, *roboticMixer = nullptr;
  engine::AudioSource* audioPlayer = nullptr;  // the pet's voice source
  Modifiers lastModifierBeforePlayback = Modifiers::Normal;
  static inline bool isInRecordingRoom = false;
  engine::GameObject* buttonHolder = nullptr;
  // Optional: the ring that sits behind the chosen voice's picture (as its button's first child).
  engine::GameObject* chosenGlow = nullptr;

  void SetNormalVoice();
  void SetAlienVoice();
  void SetBabyVoice();
  void SetHeliumVoice();
  void SetHorrorVoice();
  void SetRoboticVoice();
  void OnStartPlaying();
  void OnStopPlaying();
  void PlayClickAudio();

  // The menu becomes active with the room: the plain voice, and the buttons shown.
  void OnEnable() override;

 private:
  void Apply(Modifiers m);
  std::array<engine::ui::Button*, 6> buttons() const;
  std::array<engine::AudioMixerGroup*, 6> groups() const;
};

}  // namespace petnook
