// The shower room and the make-up studio: running water, a sponge rubbing, bonus coins, and the studio's
// camera and brush.
#include <cmath>

#include "tools/sounds/recipes.hpp"

namespace soundgen {
namespace {

// Makes a loop seamless: the last `seconds` fade into the start.
void CrossfadeLoop(Buffer& b, double seconds) {
  const size_t n = static_cast<size_t>(seconds * kRate);
  if (b.size() <= 2 * n) return;
  const size_t keep = b.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    b[i] = b[i] * t + b[keep + i] * (1 - t);
  }
  b.resize(keep);
}

// A shower running: bright hiss of many drops over a soft rush, with drops ticking on the water.
Buffer showerWater() {
  Noise hiss;
  hiss.seconds = 2.4;
  hiss.lowpass = 9000;
  hiss.highpass = 1800;
  hiss.attack = 0;
  hiss.sustain = 1;
  hiss.release = 0;
  hiss.gain = 0.35f;
  Buffer b = MakeNoise(hiss);
  Noise rush = hiss;
  rush.lowpass = 1400;
  rush.highpass = 200;
  rush.gain = 0.4f;
  rush.seed = 7;
  MixAt(b, MakeNoise(rush), 0);
  Tremolo(b, 5.5, 0.25);
  uint32_t seed = 12345;
  for (int i = 0; i < 60; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double at = (seed >> 8) % 2200 / 1000.0;
    Tone drop;
    drop.freq = 1400 + (seed >> 4) % 1600;
    drop.freqEnd = drop.freq * 1.5;
    drop.seconds = 0.03;
    drop.decay = 0.008;
    MixAt(b, MakeTone(drop), at, 0.18f);
  }
  CrossfadeLoop(b, 0.2);
  return b;
}

// A soapy sponge rubbing back and forth: squeaky, wet strokes.
Buffer spongeScrub() {
  Buffer b = Silence(1.2);
  for (int i = 0; i < 4; ++i) {
    Noise stroke;
    stroke.seconds = 0.28;
    stroke.lowpass = i % 2 ? 3200 : 2600;
    stroke.lowpassEnd = i % 2 ? 2200 : 3600;
    stroke.highpass = 500;
    stroke.attack = 0.06;
    stroke.decay = 0.2;
    stroke.sustain = 0.6;
    stroke.release = 0.08;
    stroke.seed = 20 + static_cast<uint32_t>(i);
    Buffer s = MakeNoise(stroke);
    BandPass(s, 1900, 1.4);
    MixAt(b, s, 0.3 * i, 0.9f);
    Tone squeak;
    squeak.freq = 1500 + 120 * i;
    squeak.freqEnd = squeak.freq * 1.25;
    squeak.seconds = 0.09;
    squeak.decay = 0.05;
    squeak.gain = 0.25f;
    MixAt(b, MakeTone(squeak), 0.3 * i + 0.1, 0.5f);
  }
  CrossfadeLoop(b, 0.05);
  return b;
}

// A coin landing in the counter: a bright double ting.
Buffer bonusCoin() {
  Buffer b;
  for (double f : {1760.0, 2637.0}) {
    Tone t;
    t.freq = f;
    t.seconds = 0.25;
    t.decay = 0.07;
    t.wave = Wave::Triangle;
    MixAt(b, MakeTone(t), f > 2000 ? 0.05 : 0, 0.5f);
  }
  return b;
}

// A camera: the shutter's click and the film's short whirr.
Buffer cameraShutter() {
  Noise click;
  click.seconds = 0.05;
  click.lowpass = 7000;
  click.highpass = 1500;
  click.decay = 0.01;
  Buffer b = MakeNoise(click);
  click.seed = 3;
  MixAt(b, MakeNoise(click), 0.07, 0.8f);
  Tone whirr;
  whirr.freq = 180;
  whirr.freqEnd = 260;
  whirr.wave = Wave::Saw;
  whirr.seconds = 0.22;
  whirr.attack = 0.02;
  whirr.decay = 0.2;
  whirr.sustain = 0.5;
  Buffer w = MakeTone(whirr);
  LowPass(w, 1200);
  MixAt(b, w, 0.12, 0.35f);
  return b;
}

// A soft brush stroke for picking up a make-up tool.
Buffer brushStroke() {
  Noise n;
  n.seconds = 0.3;
  n.lowpass = 5000;
  n.lowpassEnd = 2500;
  n.highpass = 1200;
  n.attack = 0.08;
  n.decay = 0.15;
  Buffer b = MakeNoise(n);
  BandPass(b, 3000, 0.9);
  return b;
}
}  // namespace

const std::vector<Recipe>& BathAndMakeUpRecipes() {
  static const std::vector<Recipe> r = {
      Synthesised("bathing/showerWater", showerWater, Kind::Ambience, true),
      Synthesised("bathing/spongeScrub", spongeScrub, Kind::Effect, true),
      Synthesised("bathing/bonusCoin", bonusCoin),
      Synthesised("makeup/cameraShutter", cameraShutter),
      Synthesised("makeup/brushStroke", brushStroke),
  };
  return r;
}

}  // namespace soundgen
