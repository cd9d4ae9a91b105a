/*
 * Generates mono sample buffers and shapes them. The tone and noise generators fill a new buffer
 * sample by sample, taking time from the sample index and sharing one envelope, while the filters,
 * fades and echo change the caller's buffer in place. Phase, filter memory and the random
 * generator are local to each call, so nothing carries over between calls. A clip should therefore
 * be processed whole, as filtering it in pieces would restart the filter at every join.
 */
#include "tools/sounds/synth.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundgen {
namespace {
constexpr double kTwoPi = 6.28318530717958647692;

double envelope(double t, double total, double attack, double decay, double sustain, double release) {
  // Rises linearly to 1, then decays towards sustain: with sustain 0.4, one decay constant after
  // the attack gives 0.4 + 0.6 * 0.37, about 0.62. The small floors prevent division by zero.
  double e = t < attack ? t / std::max(attack, 1e-6) : sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-6));
  // The release scales the level already reached, so it joins without a jump. A sound shorter than
  // its release starts already lowered.
  if (t > total - release) e *= std::max(0.0, (total - t) / std::max(release, 1e-6));
  return e;
}

double oscillator(Wave w, double phase) {
  // Phase counts cycles, not radians, and only its fraction matters.
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
    case Wave::Pulse25: return p < 0.25 ? 0.8 : -0.8;
    case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
    case Wave::Saw: return 2 * p - 1;
  }
  return 0;
}
}  // namespace

// Note 69 is A at 440 Hz and 12 steps double the frequency, so 81 gives 880.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer MakeTone(const Tone& t) {
  Buffer b(static_cast<size_t>(t.seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    double f = t.freq;
    if (t.freqEnd > 0) f = t.freq * std::pow(t.freqEnd / t.freq, time / t.seconds);
    if (t.vibratoHz > 0) f *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
    // Phase is summed step by step because f can change with each sample; multiplying f by time
    // would bend the pitch wrongly during sweeps and vibrato.
    phase += f / kRate;
    b[i] = static_cast<float>(t.gain * oscillator(t.wave, phase) *
                              envelope(time, t.seconds, t.attack, t.decay, t.sustain, t.release));
  }
  return b;
}

Buffer MakeNoise(const Noise& n) {
  Buffer b(static_cast<size_t>(n.seconds * kRate));
  // A fixed seed makes the noise repeatable from one run to the next.
  std::mt19937 rng(n.seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  double lp = 0, hpState = 0, prev = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    double cut = n.lowpass;
    if (n.lowpassEnd > 0) cut = n.lowpass * std::pow(n.lowpassEnd / n.lowpass, time / n.seconds);
    const double a = 1 - std::exp(-kTwoPi * cut / kRate);
    lp += a * (u(rng) - lp);
    double v = lp;
    if (n.highpass > 0) {
      const double rc = 1 / (kTwoPi * n.highpass), dt = 1.0 / kRate, k = rc / (rc + dt);
      hpState = k * (hpState + v - prev);
      // Must store the filter's input before v is replaced by its output.
      prev = v;
      v = hpState;
    }
    b[i] = static_cast<float>(n.gain * v * envelope(time, n.seconds, n.attack, n.decay, n.sustain, n.release));
  }
  return b;
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

void MixAt(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
  const size_t at = static_cast<size_t>(std::max(0.0, atSeconds) * kRate);
  // Mixing 0.5 s at 0.8 s into a 1 s buffer extends it to 1.3 s. The two buffers must be
  // different, since growing dst would also lengthen src.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void Gain(Buffer& b, float g) {
  for (float& v : b) v *= g;
}

void BandPass(Buffer& b, double centreHz, double q) {
  const double f = 2 * std::sin(3.14159265358979 * centreHz / kRate), damp = 1 / q;
  double low = 0, band = 0;
  for (float& v : b) {
    const double high = v - low - damp * band;
    band += f * high;
    // Uses the band value just updated, which this filter form relies on.
    low += f * band;
    v = static_cast<float>(band);
  }
}

void LowPass(Buffer& b, double cutoffHz) {
  const double a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
  double s = 0;
  for (float& v : b) {
    s += a * (v - s);
    v = static_cast<float>(s);
  }
}

void HighPass(Buffer& b, double cutoffHz) {
  const double rc = 1 / (kTwoPi * cutoffHz), dt = 1.0 / kRate, k = rc / (rc + dt);
  double y = 0, prev = 0;
  for (float& v : b) {
    y = k * (y + v - prev);
    prev = v;
    v = static_cast<float>(y);
  }
}

void FadeOut(Buffer& b, double seconds) {
  // The last sample becomes exactly 0. Fades longer than the clip are capped to its length, and an
  // empty clip skips the loop.
  const size_t n = std::min(b.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeIn(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Tremolo(Buffer& b, double hz, double depth) {
  for (size_t i = 0; i < b.size(); ++i)
    b[i] *= static_cast<float>(1 - depth / 2 + depth / 2 * std::sin(kTwoPi * hz * static_cast<double>(i) / kRate));
}

void Echo(Buffer& b, double delaySeconds, float feedback, float wet) {
  const size_t d = static_cast<size_t>(delaySeconds * kRate);
  // A delay shorter than one sample would make an empty line and a modulo by zero.
  if (d == 0) return;
  Buffer line(d, 0.0f);
  size_t pos = 0;
  for (float& v : b) {
    const float delayed = line[pos];
    // Stores the input before the wet signal is added. Feedback 0.5 and wet 0.4 give repeats of
    // 0.4, 0.2 and 0.1; feedback must stay below 1 for them to die away. The buffer doesn't grow,
    // so repeats past its end are lost.
    line[pos] = v + feedback * delayed;
    v += wet * delayed;
    pos = (pos + 1) % d;
  }
}

}  // namespace soundgen
