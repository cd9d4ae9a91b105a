#pragma once
// A tiny offline synthesiser for the game's effects and music: oscillators with pitch sweeps,
// filtered noise, envelopes, and placing sounds on a timeline. Everything is mono float at 44.1 kHz.
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw, Pulse25 };

struct Tone {
  double seconds = 0.2;
  double freq = 440, freqEnd = 0;  // freqEnd 0: no sweep; sweeps are exponential
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.15;  // exponential decay time constant after the attack
  double sustain = 0;                   // level the decay settles at (0..1)
  double release = 0.02;                // fade at the very end
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a frequency ratio (0.02 = 2 %)
  float gain = 1;
};
Buffer MakeTone(const Tone& t);

struct Noise {
  double seconds = 0.2;
  double lowpass = 8000, lowpassEnd = 0;  // one-pole cut-off sweep (Hz), 0 end: fixed
  double highpass = 0;                     // Hz, 0: none
  double attack = 0.002, decay = 0.08, sustain = 0, release = 0.02;
  float gain = 1;
  uint32_t seed = 1;
};
Buffer MakeNoise(const Noise& n);

Buffer Silence(double seconds);
// Adds `src` into `dst` starting at `atSeconds`, growing dst as needed.
void MixAt(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1);
void Gain(Buffer& b, float g);
// Simple resonant band-pass (state-variable) over the whole buffer.
void BandPass(Buffer& b, double centreHz, double q);
void LowPass(Buffer& b, double cutoffHz);
void HighPass(Buffer& b, double cutoffHz);
void FadeOut(Buffer& b, double seconds);
void FadeIn(Buffer& b, double seconds);
// Multiplies by a slow LFO: 1 - depth/2 + depth/2 sin.
void Tremolo(Buffer& b, double hz, double depth);
void Echo(Buffer& b, double delaySeconds, float feedback, float wet);

// MIDI note number to Hz.
double Note(int midi);

}  // namespace soundgen
