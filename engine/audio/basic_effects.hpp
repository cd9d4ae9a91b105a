#pragma once
// Small effects the voice changer combines: ring modulation, echo (also a short comb), biquad filters,
// soft distortion and a frequency shifter.
#include <array>
#include <vector>

#include "engine/audio/audio_effect.hpp"

namespace engine {

// Multiplies the sound by a sine carrier: at tens of Hz a metallic buzz, at a few Hz a tremolo.
// "frequency" in Hz, "mix" 0 (dry) to 1 (fully modulated).
class RingModulatorEffect : public AudioEffect {
 public:
  explicit RingModulatorEffect(float frequency = 50, float mix = 1);
  void Process(float* x, int frames, int channels, int sampleRate) override;
  void Reset() override { phase_ = 0; }

 protected:
  std::vector<Param> Params() override;

 private:
  float frequency_, mix_;
  double phase_ = 0;
};

// A feedback delay: "delay" in ms (1 to 2000), "feedback" 0 to 0.95, "wet" and "dry" gains. With a delay
// of a few ms and strong feedback it becomes a comb filter that rings at 1000 / delay Hz.
class EchoEffect : public AudioEffect {
 public:
  explicit EchoEffect(float delayMs = 250, float feedback = 0.4f, float wet = 0.4f, float dry = 1.0f);
  void Process(float* x, int frames, int channels, int sampleRate) override;
  void Reset() override;

 protected:
  std::vector<Param> Params() override;
  void OnParameterChanged() override { channels_ = 0; }

 private:
  float delayMs_, feedback_, wet_, dry_;
  std::vector<float> line_;
  size_t pos_ = 0, delayFrames_ = 0;
  int channels_ = 0, rate_ = 0;
};

// Second-order filter (the usual audio cookbook forms). "cutoff" in Hz, "resonance" as Q.
class BiquadFilterEffect : public AudioEffect {
 public:
  enum class Kind { LowPass, HighPass };
  BiquadFilterEffect(Kind kind, float cutoff, float resonance = 0.707f);
  void Process(float* x, int frames, int channels, int sampleRate) override;
  void Reset() override;

 protected:
  std::vector<Param> Params() override;
  void OnParameterChanged() override { rate_ = 0; }

 private:
  void Design(int sampleRate);
  Kind kind_;
  float cutoff_, resonance_;
  int rate_ = 0;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  std::array<std::array<double, 4>, 8> z_{};  // x1 x2 y1 y2 per channel
};

// Soft clipping (tanh) that adds growl: "drive" 1 to 20, "mix" 0 to 1. Output is levelled back to the
// input's peak range.
class DistortionEffect : public AudioEffect {
 public:
  explicit DistortionEffect(float drive = 4, float mix = 0.5f);
  void Process(float* x, int frames, int channels, int sampleRate) override;

 protected:
  std::vector<Param> Params() override;

 private:
  float drive_, mix_;
};

// Moves every partial up (or down) by the same number of Hz. Harmonics stop being multiples of the
// fundamental, which sounds inhuman. "shift" in Hz (-1000 to 1000), "mix" 0 to 1.
class FrequencyShiftEffect : public AudioEffect {
 public:
  explicit FrequencyShiftEffect(float shiftHz = 120, float mix = 1);
  void Process(float* x, int frames, int channels, int sampleRate) override;
  void Reset() override;

 protected:
  std::vector<Param> Params() override;

 private:
  static constexpr int kTaps = 63;  // Hilbert transformer length (odd; the taps at even distance from the centre are zero)
  float shift_, mix_;
  std::array<float, kTaps> taps_{};
  std::vector<float> history_;  // per channel, kTaps samples twice over so reads need no wrap
  int pos_ = 0, channels_ = 0;
  double phase_ = 0;
};

}  // namespace engine
