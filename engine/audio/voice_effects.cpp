#include "engine/audio/voice_effects.hpp"

#include "engine/audio/basic_effects.hpp"
#include "engine/audio/pitch_shift_effect.hpp"

namespace engine {
namespace {
using Kind = BiquadFilterEffect::Kind;

// The presets. Pitch ratios are chosen so that each voice is told apart at once, and so that the pet,
// who already speaks high, stays intelligible; gains level the six to about the same loudness.
//
//  Normal   untouched.
//  Alien    pitch x1.25, every partial then moved up 140 Hz (harmonics no longer line up: nobody on earth
//           sounds like that), and a slow 6 Hz ring modulation at 35 % that makes the voice wobble.
//  Baby     pitch x1.5: formants rise with it, as from a small throat; a 3.5 kHz low-pass takes off the
//           adult sharpness and leaves a soft, round voice.
//  Helium   pitch x1.9: the cartoon chipmunk; a 300 Hz high-pass thins it out further.
//  Horror   pitch x0.62 (deep and slow-sounding), soft distortion (drive 3, 40 %) for a growl, and a dark
//           echo of 220 ms, feedback 0.45, wet 0.45.
//  Robotic  a 7 ms comb (echo, feedback 0.65) that rings a metallic 143 Hz note through the voice, then
//           ring modulation at 55 Hz, fully wet: the buzzing monotone of a machine.
struct Settings {
  float pitch = 1.0f;
  float gain = 1.0f;
};

Settings settingsOf(VoicePreset p) {
  switch (p) {
    case VoicePreset::Normal: return {1.0f, 1.0f};
    case VoicePreset::Alien: return {1.25f, 1.0f};
    case VoicePreset::Baby: return {1.5f, 1.1f};
    case VoicePreset::Helium: return {1.9f, 1.1f};
    case VoicePreset::Horror: return {0.62f, 0.8f};
    case VoicePreset::Robotic: return {1.0f, 1.3f};
  }
  return {};
}

void addChain(VoicePreset p, AudioMixerGroup& g) {
  const Settings s = settingsOf(p);
  switch (p) {
    case VoicePreset::Normal: break;
    case VoicePreset::Alien:
      g.AddEffect<PitchShiftEffect>(s.pitch, 2048.0f);
      g.AddEffect<FrequencyShiftEffect>(140.0f, 1.0f);
      g.AddEffect<RingModulatorEffect>(6.0f, 0.35f);
      break;
    case VoicePreset::Baby:
      g.AddEffect<PitchShiftEffect>(s.pitch, 1024.0f);
      g.AddEffect<BiquadFilterEffect>(Kind::LowPass, 3500.0f, 0.707f);
      break;
    case VoicePreset::Helium:
      g.AddEffect<PitchShiftEffect>(s.pitch, 1024.0f);
      g.AddEffect<BiquadFilterEffect>(Kind::HighPass, 300.0f, 0.707f);
      break;
    case VoicePreset::Horror:
      g.AddEffect<PitchShiftEffect>(s.pitch, 3072.0f);
      g.AddEffect<DistortionEffect>(3.0f, 0.4f);
      g.AddEffect<EchoEffect>(220.0f, 0.45f, 0.45f, 1.0f);
      break;
    case VoicePreset::Robotic:
      g.AddEffect<EchoEffect>(7.0f, 0.65f, 0.7f, 0.5f);
      g.AddEffect<RingModulatorEffect>(55.0f, 1.0f);
      break;
  }
}
}  // namespace

std::string_view VoiceEffects::Name(VoicePreset p) {
  switch (p) {
    case VoicePreset::Normal: return "Normal";
    case VoicePreset::Alien: return "Alien";
    case VoicePreset::Baby: return "Baby";
    case VoicePreset::Helium: return "Helium";
    case VoicePreset::Horror: return "Horror";
    case VoicePreset::Robotic: return "Robotic";
  }
  return "Normal";
}

float VoiceEffects::PitchRatio(VoicePreset p) { return settingsOf(p).pitch; }

void VoiceEffects::Build(VoicePreset p, AudioMixerGroup& group) {
  addChain(p, group);
  group.volume = settingsOf(p).gain;
}

std::shared_ptr<AudioMixer> VoiceEffects::CreateMixer() {
  auto mixer = AudioMixer::Create("VoiceMixer");
  auto* shifter = mixer->master()->AddEffect<PitchShiftEffect>(1.0f, 2048.0f);
  mixer->ExposeParameter("PitchShifter", shifter, "pitch");
  mixer->ExposeParameter("FFTShifter", shifter, "fftSize");
  for (VoicePreset p : kAll) Build(p, *mixer->AddGroup(std::string(Name(p))));
  return mixer;
}

void VoiceEffects::ApplyInPlace(VoicePreset p, std::vector<float>& data, int channels, int sampleRate) {
  AudioMixerGroup chain;
  Build(p, chain);
  for (auto& e : chain.effects()) e->ProcessOffline(data, channels, sampleRate);
  for (float& v : data) v *= chain.volume;
}

AudioClipPtr VoiceEffects::Apply(VoicePreset p, const AudioClip& input) {
  std::vector<float> data = input.data();
  ApplyInPlace(p, data, input.channels(), input.frequency());
  return AudioClip::FromSamples(input.name(), std::move(data), input.channels(), input.frequency());
}

}  // namespace engine
