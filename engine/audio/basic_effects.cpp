/*
 * Five effects that rework interleaved samples in place, one block at a time. All but the
 * distortion carry state from one Process call to the next (a phase, a delay line, filter memory),
 * so consecutive blocks join without a break. The echo and the biquad work out their derived
 * values inside Process when the format differs from the remembered one. Their parameter hook
 * zeroes that remembered value, which forces the same rebuild.
 */
#include "engine/audio/basic_effects.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kTwoPi = 6.28318530717958647692;
}

// ---------------------------------------------------------------- ring modulator

RingModulatorEffect::RingModulatorEffect(float frequency, float mix)
    : AudioEffect("Ring Modulator"), frequency_(frequency), mix_(mix) {}

// Each entry pairs a name with a pointer to the live field and its lowest and highest value, so
// the returned list must not outlive the effect.
std::vector<AudioEffect::Param> RingModulatorEffect::Params() {
  return {{"frequency", &frequency_, 0.1f, 5000.0f}, {"mix", &mix_, 0.0f, 1.0f}};
}

void RingModulatorEffect::Process(float* x, int frames, int channels, int sampleRate) {
  // The carrier is a phasor turned by a fixed step each sample (cheaper than a sine call), re-anchored
  // to the exact phase once per block so rounding never builds up.
  const double step = kTwoPi * frequency_ / sampleRate;
  const double cs = std::cos(step), sn = std::sin(step);
  double re = std::cos(phase_), im = std::sin(phase_);
  const float dry = 1.0f - mix_;
  for (int f = 0; f < frames; ++f) {
    const float carrier = static_cast<float>(im);
    // Held in a temporary because the next line still needs the old re.
    const double nre = re * cs - im * sn;
    im = re * sn + im * cs;
    re = nre;
    for (int c = 0; c < channels; ++c) {
      float& s = x[f * channels + c];
      // The gain swings between dry - mix and dry + mix: with mix 0.5 it runs from 0 to 1, a
      // tremolo, and with mix 1 from -1 to 1. All channels of a frame share one carrier value.
      s = s * (dry + mix_ * carrier);
    }
  }
  phase_ = std::fmod(phase_ + step * frames, kTwoPi);
}

// ---------------------------------------------------------------- echo

EchoEffect::EchoEffect(float delayMs, float feedback, float wet, float dry)
    : AudioEffect("Echo"), delayMs_(delayMs), feedback_(feedback), wet_(wet), dry_(dry) {}

std::vector<AudioEffect::Param> EchoEffect::Params() {
  return {{"delay", &delayMs_, 1.0f, 2000.0f},
          {"feedback", &feedback_, 0.0f, 0.95f},
          {"wet", &wet_, 0.0f, 1.0f},
          {"dry", &dry_, 0.0f, 1.0f}};
}

void EchoEffect::Reset() {
  std::fill(line_.begin(), line_.end(), 0.0f);
  pos_ = 0;
}

void EchoEffect::Process(float* x, int frames, int channels, int sampleRate) {
  // A parameter change leaves channels_ at 0, so the line is rebuilt here and echoes still in it
  // are lost.
  if (channels != channels_ || sampleRate != rate_) {
    channels_ = channels;
    rate_ = sampleRate;
    // 250 ms at 44100 Hz gives 11025 frames. At least one frame is kept, since the loop below
    // reads line_[pos_] without checking for an empty line.
    delayFrames_ = std::max<size_t>(1, static_cast<size_t>(std::lround(delayMs_ * sampleRate / 1000.0)));
    line_.assign(delayFrames_ * static_cast<size_t>(channels), 0.0f);
    pos_ = 0;
  }
  // One position serves all channels: the length is a multiple of the channel count, so each
  // channel meets its own samples again.
  const size_t len = line_.size();
  for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(channels); i < n; ++i) {
    const float delayed = line_[pos_];
    const float in = x[i];
    // The slot is read before it is overwritten, so delayed is the sample from one full delay ago.
    // With feedback and wet both 0.4, a click of 1 returns as 0.4, 0.16, 0.064 and so on.
    line_[pos_] = in + feedback_ * delayed;
    x[i] = dry_ * in + wet_ * delayed;
    if (++pos_ == len) pos_ = 0;
  }
}

// ---------------------------------------------------------------- biquad

BiquadFilterEffect::BiquadFilterEffect(Kind kind, float cutoff, float resonance)
    : AudioEffect(kind == Kind::LowPass ? "Lowpass" : "Highpass"), kind_(kind), cutoff_(cutoff), resonance_(resonance) {}

std::vector<AudioEffect::Param> BiquadFilterEffect::Params() {
  return {{"cutoff", &cutoff_, 10.0f, 22000.0f}, {"resonance", &resonance_, 0.1f, 10.0f}};
}

void BiquadFilterEffect::Reset() {
  for (auto& z : z_) z.fill(0);
}

void BiquadFilterEffect::Design(int sampleRate) {
  rate_ = sampleRate;
  // The cutoff is held below half the sample rate, where sin(w0) would turn negative and the
  // filter unstable. At 16000 Hz a cutoff of 22000 becomes 7840.
  const double w0 = kTwoPi * std::min<double>(cutoff_, 0.49 * sampleRate) / sampleRate;
  const double alpha = std::sin(w0) / (2.0 * resonance_), cw = std::cos(w0);
  // Every coefficient is divided by a0, which spares Process a division per sample.
  const double a0 = 1 + alpha;
  if (kind_ == Kind::LowPass) {
    // The three b values add up to the same as 1 + a1 + a2, so a steady input passes at gain 1. In
    // the high-pass branch they add up to 0, which blocks it.
    b0_ = (1 - cw) / 2 / a0;
    b1_ = (1 - cw) / a0;
    b2_ = b0_;
  } else {
    b0_ = (1 + cw) / 2 / a0;
    b1_ = -(1 + cw) / a0;
    b2_ = b0_;
  }
  a1_ = -2 * cw / a0;
  a2_ = (1 - alpha) / a0;
}

void BiquadFilterEffect::Process(float* x, int frames, int channels, int sampleRate) {
  // A parameter change sets rate_ to 0 and so leads here. The filter memory in z_ is kept, so the
  // sound carries on through the change.
  if (sampleRate != rate_) Design(sampleRate);
  // There is memory for eight channels; any beyond that pass through unfiltered.
  const int ch = std::min(channels, static_cast<int>(z_.size()));
  for (int c = 0; c < ch; ++c) {
    auto& z = z_[static_cast<size_t>(c)];
    double x1 = z[0], x2 = z[1], y1 = z[2], y2 = z[3];
    for (int f = 0; f < frames; ++f) {
      float& s = x[f * channels + c];
      const double in = s;
      const double y = b0_ * in + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
      // The older value moves first, or x1 would be lost before x2 takes it; the same goes for y2
      // and y1.
      x2 = x1;
      x1 = in;
      y2 = y1;
      y1 = y;
      s = static_cast<float>(y);
    }
    z = {x1, x2, y1, y2};
  }
}

// ---------------------------------------------------------------- distortion

DistortionEffect::DistortionEffect(float drive, float mix) : AudioEffect("Distortion"), drive_(drive), mix_(mix) {}

std::vector<AudioEffect::Param> DistortionEffect::Params() {
  return {{"drive", &drive_, 1.0f, 20.0f}, {"mix", &mix_, 0.0f, 1.0f}};
}

void DistortionEffect::Process(float* x, int frames, int channels, int) {
  // Scales a full-scale input of 1 back to 1. With drive 4 and mix 0.5, an input of 0.25 gives
  // about 0.51, so quiet parts gain the most.
  const float norm = 1.0f / std::tanh(drive_);
  for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(channels); i < n; ++i) {
    const float wetSample = std::tanh(drive_ * x[i]) * norm;
    x[i] = (1 - mix_) * x[i] + mix_ * wetSample;
  }
}

// ---------------------------------------------------------------- frequency shifter

FrequencyShiftEffect::FrequencyShiftEffect(float shiftHz, float mix)
    : AudioEffect("Frequency Shifter"), shift_(shiftHz), mix_(mix) {
  // Windowed ideal Hilbert transformer: h[n] = 2 / (pi n) for odd n, 0 for even n.
  const int mid = kTaps / 2;
  for (int i = 0; i < kTaps; ++i) {
    const int n = i - mid;
    const double w = 0.54 - 0.46 * std::cos(kTwoPi * i / (kTaps - 1));
    // The test is against 0 and not 1 because n % 2 is -1 for negative odd n. The centre, n = 0,
    // takes the zero branch and so avoids a division by zero.
    taps_[static_cast<size_t>(i)] = (n % 2 != 0) ? static_cast<float>(2.0 / (3.14159265358979323846 * n) * w) : 0.0f;
  }
}

std::vector<AudioEffect::Param> FrequencyShiftEffect::Params() {
  return {{"shift", &shift_, -1000.0f, 1000.0f}, {"mix", &mix_, 0.0f, 1.0f}};
}

void FrequencyShiftEffect::Reset() {
  std::fill(history_.begin(), history_.end(), 0.0f);
  pos_ = 0;
  phase_ = 0;
}

// Builds two versions of the input a quarter turn apart, i and q, and turns the pair by a running
// phase. That moves each frequency to one side only, where a plain ring modulator gives both sum
// and difference.
void FrequencyShiftEffect::Process(float* x, int frames, int channels, int sampleRate) {
  if (channels != channels_) {
    channels_ = channels;
    history_.assign(static_cast<size_t>(channels) * kTaps * 2, 0.0f);
    pos_ = 0;
  }
  const double step = kTwoPi * shift_ / sampleRate;
  const double stepCos = std::cos(step), stepSin = std::sin(step);
  double cs = std::cos(phase_), sn = std::sin(phase_);
  constexpr int mid = kTaps / 2;
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      float* h = history_.data() + static_cast<size_t>(c) * kTaps * 2;
      const float in = x[f * channels + c];
      h[pos_] = in;
      h[pos_ + kTaps] = in;
      // h[pos_+1 .. pos_+kTaps] holds the last kTaps inputs, oldest first.
      const float* w = h + pos_ + 1;
      float q = 0;
      // The centre index 31 is odd, so the nonzero taps sit at even k, and steps of two skip just
      // the zeros. k = 0 meets the newest sample.
      for (int k = 0; k < kTaps; k += 2) q += taps_[static_cast<size_t>(k)] * w[kTaps - 1 - k];
      const float i = w[kTaps - 1 - mid];  // the input delayed by the transformer's group delay
      // This is cos a cos b - sin a sin b = cos(a + b): a 440 Hz tone shifted by 120 becomes 560
      // Hz.
      const float shifted = static_cast<float>(i * cs - q * sn);
      // The dry part uses the delayed input as well, so it lines up with the shifted part. The
      // output therefore lags by 31 frames even at mix 0.
      x[f * channels + c] = (1 - mix_) * i + mix_ * shifted;
    }
    const double ncs = cs * stepCos - sn * stepSin;
    sn = cs * stepSin + sn * stepCos;
    cs = ncs;
    // Advances once per frame, after all channels, because they share the position.
    if (++pos_ == kTaps) pos_ = 0;
  }
  phase_ = std::fmod(phase_ + step * frames, kTwoPi);
  // fmod keeps the sign, so a downward shift can leave a negative phase; this brings it back to
  // the range from 0 to one turn.
  if (phase_ < 0) phase_ += kTwoPi;
}

}  // namespace engine
