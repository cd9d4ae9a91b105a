#pragma once
// The voice changer: six presets, each a chain of effects on a mixer group of its own, and a mixer that
// holds all six under a master whose pitch shifter is exposed as "PitchShifter" (ratio 0.5 to 2) and
// "FFTShifter" (its window, 256 to 4096 samples) for live tuning.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace engine {

enum class VoicePreset { Normal = 0, Alien = 1, Baby = 2, Helium = 3, Horror = 4, Robotic = 5 };

class VoiceEffects {
 public:
  static constexpr std::array<VoicePreset, 6> kAll = {VoicePreset::Normal, VoicePreset::Alien,  VoicePreset::Baby,
                                                      VoicePreset::Helium, VoicePreset::Horror, VoicePreset::Robotic};
  static std::string_view Name(VoicePreset p);
  // The pitch ratio the preset gives a voice's fundamental (1 for the ones that do not transpose).
  static float PitchRatio(VoicePreset p);

  // Appends the preset's effects to a group's chain and sets the group's volume.
  static void Build(VoicePreset p, AudioMixerGroup& group);
  // A mixer named "VoiceMixer": Master (pitch shifter, exposed) with one group per preset, named as the
  // presets ("Normal", "Alien", ...).
  static std::shared_ptr<AudioMixer> CreateMixer();

  // Runs a preset over a whole recording (any rate, any channel count) and returns a clip of the same
  // length named after the input.
  static AudioClipPtr Apply(VoicePreset p, const AudioClip& input);
  static void ApplyInPlace(VoicePreset p, std::vector<float>& interleaved, int channels, int sampleRate);
};

}  // namespace engine
