// Interface, house and bath sounds: short, soft and round, like the art.
#include <cmath>

#include "tools/sounds/recipes.hpp"

namespace soundgen {

// The decay is a third of the length, so short and long blips keep the same envelope shape: 0.06 s
// gives a decay of 0.02 s. Fields not set here, such as attack, sustain and release, stay at the
// Tone defaults.
Buffer Blip(double freq, double seconds, Wave wave, double freqEnd) {
  Tone t;
  t.freq = freq;
  t.freqEnd = freqEnd;
  t.seconds = seconds;
  t.wave = wave;
  t.decay = seconds / 3;
  return MakeTone(t);
}

// The pitch starts at 1.6 times freq and sinks to it, so freq is where the thud lands, not where
// it starts: Thud(110, ...) slides from 176 to 110 Hz. The noise argument is only the gain of the
// impact burst; callers that bring their own noise, such as knock, pass 0.
Buffer Thud(double freq, double seconds, float noise) {
  Tone t;
  t.freq = freq * 1.6;
  t.freqEnd = freq;
  t.seconds = seconds;
  t.decay = seconds / 4;
  Buffer b = MakeTone(t);
  Noise n;
  // The burst fills the first 60% of the thud and decays twice as fast as the tone (an eighth of
  // the length against a quarter), so the impact fades first and leaves the low body.
  n.seconds = seconds * 0.6;
  n.lowpass = 1200;
  n.lowpassEnd = 300;
  n.decay = seconds / 8;
  n.gain = noise;
  MixAt(b, MakeNoise(n), 0);
  return b;
}

// The pitch rises, the opposite of Thud: Pop(900) runs from 900 to 1980 Hz. All times are fixed,
// so freq changes the colour of the pop but not its length.
Buffer Pop(double freq) {
  Tone t;
  t.freq = freq;
  t.freqEnd = freq * 2.2;
  t.seconds = 0.09;
  t.attack = 0.001;
  t.decay = 0.025;
  Buffer b = MakeTone(t);
  Noise n;
  n.seconds = 0.03;
  n.lowpass = 6000;
  n.decay = 0.008;
  n.gain = 0.5f;
  MixAt(b, MakeNoise(n), 0);
  return b;
}

// Both from and to are low-pass cutoffs in Hz, not pitches. A rising pair opens the noise up and a
// falling pair closes it down. The attack, decay and release shares add up to the whole length, so
// the swell scales with seconds.
Buffer Whoosh(double seconds, double from, double to) {
  Noise n;
  n.seconds = seconds;
  n.lowpass = from;
  n.lowpassEnd = to;
  n.attack = seconds * 0.4;
  n.decay = seconds * 0.3;
  n.release = seconds * 0.3;
  return MakeNoise(n);
}

// Notes start step seconds apart and each lasts noteSeconds, so they overlap whenever noteSeconds
// is larger. Four notes with a step of 0.07 and a length of 0.3 start at 0, 0.07, 0.14 and 0.21 s
// and end at 0.51 s. An empty list returns an empty buffer.
Buffer Arpeggio(const std::vector<int>& notes, double step, Wave wave, double noteSeconds) {
  Buffer b;
  for (size_t i = 0; i < notes.size(); ++i) {
    Tone t;
    t.freq = Note(notes[i]);
    t.seconds = noteSeconds;
    t.wave = wave;
    t.decay = noteSeconds / 3;
    MixAt(b, MakeTone(t), static_cast<double>(i) * step, 0.7f);
  }
  return b;
}

// A ratio of 1.26 is close to a major third, so three steps climb about an octave: a base of 2600
// Hz with four tones gives roughly 2600, 3276, 4128 and 5201 Hz. The pitch grows with every tone,
// so a high base with a large count soon gets very shrill.
Buffer Sparkle(double baseFreq, int count, double step) {
  Buffer b;
  for (int i = 0; i < count; ++i) {
    Tone t;
    t.freq = baseFreq * std::pow(1.26, i);
    t.seconds = 0.25;
    t.decay = 0.06;
    MixAt(b, MakeTone(t), i * step, 0.6f);
  }
  return b;
}

namespace {
Buffer click() {
  Buffer b = Blip(1800, 0.04, Wave::Sine, 900);
  MixAt(b, Blip(600, 0.05, Wave::Triangle), 0, 0.5f);
  return b;
}

// Noise narrowed around freq gives the knock its material, and a Thud aimed an octave lower gives
// it weight. A higher bandQ means a narrower band and a more pitched knock. With freq 600 the body
// slides from 480 to 300 Hz.
Buffer knock(double freq, double seconds, double bandQ) {
  Noise n;
  n.seconds = seconds;
  n.lowpass = 4000;
  n.decay = seconds / 5;
  Buffer b = MakeNoise(n);
  // Filter before mixing in the thud: its body lies below freq and the band would weaken it.
  BandPass(b, freq, bandQ);
  MixAt(b, Thud(freq / 2, seconds * 0.8, 0.0f), 0, 0.4f);
  return b;
}

Buffer glassTap() {
  Buffer b;
  // The upper tones are about 1.6 and 2.5 times the lowest, not whole multiples, so they ring like
  // struck glass instead of blending into one musical note.
  for (double f : {2100.0, 3350.0, 5200.0}) {
    Tone t;
    t.freq = f;
    t.seconds = 0.35;
    t.decay = 0.08;
    MixAt(b, MakeTone(t), 0, 0.4f);
  }
  MixAt(b, knock(1400, 0.06, 3), 0, 0.8f);
  return b;
}

Buffer bathLoop() {
  // Two seconds of water: a bed of filtered noise and bubbles whose count and pitch repeat seamlessly.
  Noise bed;
  bed.seconds = 2.0;
  bed.lowpass = 1800;
  // No attack or release and a full sustain keep the bed at one level, so the water does not swell
  // and sink on each repeat.
  bed.attack = 0;
  bed.sustain = 1;
  bed.release = 0;
  bed.gain = 0.25f;
  Buffer b = MakeNoise(bed);
  BandPass(b, 900, 0.8);
  const double times[] = {0.05, 0.23, 0.41, 0.52, 0.77, 0.95, 1.12, 1.31, 1.48, 1.63, 1.81};
  int i = 0;
  for (double t : times) {
    Tone bub;
    // The counter moves on once per bubble and the pitch cycles through 500, 630, 760, 890 and
    // 1020 Hz, so the eleventh bubble is back at 500.
    bub.freq = 500 + 130 * (i++ % 5);
    bub.freqEnd = bub.freq * 1.8;
    bub.seconds = 0.06;
    bub.decay = 0.02;
    MixAt(b, MakeTone(bub), t, 0.5f);
  }
  // The loop must be exactly two seconds long. The last bubble ends at 1.87 s, so the cut takes
  // nothing from it. The fades come after the resize because they have to shape the final first
  // and last samples.
  b.resize(static_cast<size_t>(2.0 * kRate));
  FadeIn(b, 0.01);
  FadeOut(b, 0.01);
  return b;
}

// The inhale fills 0.1 to 1.4 s and the exhale 1.6 to 2.7 s. Both ends of the buffer stay silent,
// so the loop point falls in a pause between breaths.
Buffer snoreLoop() {
  // One breath in (a low rattling buzz) and out (a soft whistle), three seconds, loops.
  Buffer b = Silence(3.0);
  Tone in;
  in.freq = 70;
  in.seconds = 1.3;
  in.wave = Wave::Saw;
  in.attack = 0.4;
  in.decay = 10;
  in.sustain = 1;
  in.release = 0.4;
  in.vibratoHz = 22;
  in.vibratoDepth = 0.15;
  Buffer inhale = MakeTone(in);
  // The filter and tremolo work on the inhale alone, before it is mixed, so the exhale keeps its
  // higher whistle.
  LowPass(inhale, 500);
  Tremolo(inhale, 25, 0.8);
  MixAt(b, inhale, 0.1, 0.8f);
  Noise out;
  out.seconds = 1.1;
  out.lowpass = 2500;
  out.attack = 0.3;
  out.decay = 0.5;
  out.release = 0.3;
  Buffer exhale = MakeNoise(out);
  BandPass(exhale, 1300, 4);
  MixAt(b, exhale, 1.6, 0.6f);
  b.resize(static_cast<size_t>(3.0 * kRate));
  return b;
}

Buffer spin() {
  Buffer b;
  // Each click is 30 Hz lower than the last, from 1400 down to 1010 Hz. The start time grows with
  // the square of i, so the gaps widen from 0.044 s to 0.14 s, like a wheel running down.
  for (int i = 0; i < 14; ++i) MixAt(b, Blip(1400 - i * 30.0, 0.03, Wave::Triangle), i * (0.04 + i * 0.004), 0.8f);
  return b;
}

// The tone and the cutoff of the whoosh both drop to a fifth of their start over the same 0.7 s,
// so they sink together.
Buffer fall() {
  Buffer b = Blip(900, 0.7, Wave::Triangle, 180);
  Buffer w = Whoosh(0.7, 3000, 600);
  MixAt(b, w, 0, 0.5f);
  return b;
}

Buffer blender() {
  Tone t;
  t.freq = 110;
  t.freqEnd = 160;
  t.seconds = 1.2;
  t.wave = Wave::Saw;
  t.attack = 0.1;
  // Full sustain holds the motor at one level until the release instead of letting it die away
  // like a struck sound. The noise below uses the same length, attack and release, so both layers
  // start and stop together.
  t.sustain = 1;
  t.decay = 10;
  t.release = 0.2;
  t.vibratoHz = 30;
  t.vibratoDepth = 0.05;
  Buffer b = MakeTone(t);
  LowPass(b, 1400);
  Noise n;
  n.seconds = 1.2;
  n.lowpass = 3000;
  n.attack = 0.1;
  n.sustain = 1;
  n.release = 0.2;
  n.gain = 0.3f;
  MixAt(b, MakeNoise(n), 0);
  return b;
}

// A bite: three crisp crunches with a soft jaw thump under each.
Buffer munch() {
  Buffer b;
  for (int i = 0; i < 3; ++i) {
    Noise n;
    n.seconds = 0.09;
    n.lowpass = 7000;
    n.highpass = 1800;
    n.attack = 0.001;
    n.decay = 0.02;
    // Each crunch gets its own seed (7, 8, 9), so the three differ in grain yet come out the same
    // on every run.
    n.seed = 7 + static_cast<uint32_t>(i);
    Buffer crunch = MakeNoise(n);
    // The band centre falls from 3200 to 2800 to 2400 Hz, so each crunch is duller than the one
    // before.
    BandPass(crunch, 3200 - 400 * i, 0.9);
    MixAt(b, crunch, 0.16 * i, 0.9f);
    MixAt(b, Thud(90, 0.08, 0.1f), 0.16 * i + 0.01, 0.35f);
  }
  return b;
}

// Food pushed away: a low, buzzing raspberry that sinks, nothing like the bright crunch of a bite.
Buffer refuse() {
  // The pitch sinks a full octave, and a vibrato of 28 Hz is too quick to follow as a wobble, so
  // it is heard as a buzz.
  Tone t;
  t.freq = 240;
  t.freqEnd = 120;
  t.seconds = 0.45;
  t.wave = Wave::Pulse25;
  t.attack = 0.02;
  t.decay = 0.3;
  t.sustain = 0.4;
  t.vibratoHz = 28;
  t.vibratoDepth = 0.08;
  t.gain = 0.6f;
  Buffer b = MakeTone(t);
  LowPass(b, 1600);
  Noise n;
  n.seconds = 0.3;
  n.lowpass = 900;
  n.attack = 0.01;
  n.decay = 0.12;
  n.gain = 0.5f;
  MixAt(b, MakeNoise(n), 0);
  return b;
}

// One gust opens while a second, starting 0.3 s later, closes. The band-pass comes after the mix
// so both share one colour around 900 Hz.
Buffer wind() {
  Buffer b = Whoosh(1.2, 400, 2500);
  Buffer b2 = Whoosh(1.2, 2500, 500);
  MixAt(b, b2, 0.3, 0.6f);
  BandPass(b, 900, 1.2);
  return b;
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing.
const std::vector<Recipe>& EffectRecipes() {
  static const std::vector<Recipe> r = {
      Synthesised("ui/defaultButtonClick", click),
      Synthesised("ui/itemBoughtSound", [] {
        Buffer b = Arpeggio({76, 79, 84, 88}, 0.07, Wave::Triangle, 0.3);
        // The sparkle enters just after the last note of the arpeggio, which starts at 0.21 s.
        MixAt(b, Sparkle(2600, 4, 0.05), 0.25, 0.5f);
        return b;
      }),
      Synthesised("ui/itemLockedSound", [] {
        Buffer b = Blip(330, 0.16, Wave::Square, 300);
        MixAt(b, Blip(247, 0.25, Wave::Square, 220), 0.14);
        LowPass(b, 2500);
        return b;
      }),
      Synthesised("ui/lightOnOffSound", [] {
        Buffer b = knock(2500, 0.05, 2);
        MixAt(b, knock(1800, 0.04, 2), 0.045, 0.7f);
        return b;
      }),
      Synthesised("ui/assetEquipedSound", [] {
        Buffer b = Whoosh(0.18, 1500, 6000);
        MixAt(b, Arpeggio({81, 88}, 0.08, Wave::Sine, 0.25), 0.08, 0.8f);
        return b;
      }),
      Synthesised("ui/toggleSound", [] {
        Buffer b = Blip(900, 0.05, Wave::Triangle, 1300);
        MixAt(b, click(), 0.02, 0.5f);
        return b;
      }),
      Synthesised("ui/assetBrowsingSound", [] { return Whoosh(0.16, 2000, 7000); }),
      Synthesised("ui/spinSound", spin),
      Synthesised("ui/windSound", wind),
      Synthesised("ui/spinningDoneSound", [] {
        Buffer b = Arpeggio({72, 76, 79, 84, 79, 84}, 0.09, Wave::Square, 0.25);
        // Soften the square notes before adding the sparkle, whose top tone is above 6 kHz and
        // would be lost under this cutoff. The sparkle starts at 0.45 s, together with the sixth
        // note.
        LowPass(b, 3000);
        MixAt(b, Sparkle(2000, 6, 0.04), 0.45, 0.4f);
        return b;
      }),
      Synthesised("ui/miniGameButtonEnteringSound", [] {
        Buffer b = Blip(500, 0.22, Wave::Triangle, 1500);
        MixAt(b, Pop(700), 0.18, 0.7f);
        return b;
      }),
      Synthesised("ui/shoppingSound",
         [] {
           // A light shop-till tune over a bass walk; 8 beats at 120 bpm, loops.
           Buffer b = Silence(4.0);
           // Sixteen steps of 0.25 s fill the four seconds, and -1 is a rest. The loop counts are
           // written out, so a change in the number of notes must be carried through to the loops,
           // the bass and both 4.0 s lengths.
           const int melody[] = {79, 81, 83, 86, 84, 83, 81, 79, 76, 79, 81, 79, 74, 76, 79, -1};
           for (int i = 0; i < 16; ++i)
             if (melody[i] > 0) {
               Tone t;
               t.freq = Note(melody[i]);
               t.seconds = 0.24;
               t.wave = Wave::Triangle;
               t.decay = 0.08;
               MixAt(b, MakeTone(t), i * 0.25, 0.5f);
             }
           const int bass[] = {43, 47, 48, 50, 43, 47, 45, 50};
           for (int i = 0; i < 8; ++i) {
             Tone t;
             t.freq = Note(bass[i]);
             t.seconds = 0.45;
             t.decay = 0.2;
             MixAt(b, MakeTone(t), i * 0.5, 0.6f);
           }
           b.resize(static_cast<size_t>(4.0 * kRate));
           return b;
         },
         Kind::Music, true),
      // Touching the pet.
      Synthesised("house/stomachHit", [] { return Thud(110, 0.25, 0.2f); }),
      Synthesised("house/headHit", [] {
        Buffer b = Blip(520, 0.18, Wave::Sine, 300);
        MixAt(b, knock(900, 0.08, 2), 0, 0.6f);
        return b;
      }),
      Synthesised("house/legHit", [] {
        // A clap: two bursts of bright noise.
        Noise n;
        n.seconds = 0.12;
        n.lowpass = 9000;
        n.highpass = 700;
        n.decay = 0.02;
        Buffer b = MakeNoise(n);
        // A new seed keeps the second burst from being a copy of the first, which 12 ms apart
        // would sound like an echo and not like two hands.
        n.seed = 2;
        MixAt(b, MakeNoise(n), 0.012, 0.6f);
        return b;
      }),
      Synthesised("house/foamPop", [] { return Pop(900); }),
      Synthesised("house/baloonPop", [] {
        Noise n;
        n.seconds = 0.35;
        n.lowpass = 9000;
        n.lowpassEnd = 800;
        n.attack = 0.0005;
        n.decay = 0.05;
        Buffer b = MakeNoise(n);
        MixAt(b, Thud(80, 0.3, 0.0f), 0, 0.7f);
        return b;
      }),
      // Things in the rooms.
      Synthesised("house/carpetHit", [] { return Thud(70, 0.2, 0.5f); }),
      Synthesised("house/wallHit", [] { return knock(300, 0.15, 1.5); }),
      Synthesised("house/windowHit", glassTap),
      Synthesised("house/bedingHit", [] {
        Buffer b = Thud(90, 0.3, 0.2f);
        MixAt(b, Blip(300, 0.35, Wave::Sine, 380), 0.02, 0.3f);  // a springy boing
        return b;
      }),
      Synthesised("house/bucketHit", [] {
        Buffer b;
        for (double f : {420.0, 1130.0, 1790.0}) {
          Tone t;
          t.freq = f;
          t.seconds = 0.5;
          t.decay = 0.12;
          MixAt(b, MakeTone(t), 0, 0.35f);
        }
        MixAt(b, knock(700, 0.05, 2), 0, 0.6f);
        return b;
      }),
      Synthesised("house/tableHit", [] { return knock(600, 0.12, 2.5); }),
      Synthesised("house/toaletDoorHit", [] {
        Buffer b = knock(250, 0.18, 1.5);
        // The second knock starts 0.02 s before the first ends and is slightly higher and quieter,
        // like a door rattling in its frame.
        MixAt(b, knock(260, 0.16, 1.5), 0.16, 0.8f);
        return b;
      }),
      Synthesised("house/characterFallingAudio", fall),
      Synthesised("house/characterHitTheFloorAudio", [] { return Thud(60, 0.35, 0.4f); }),
      // The recording room's velvet curtain sliding along its rail: soft, low and slow.
      Synthesised("recording/curtainSwish", [] {
        Buffer b = Whoosh(0.75, 500, 2200);
        LowPass(b, 2600);
        return b;
      }),
      Synthesised("house/_kupanjeIddle_Sound0", bathLoop, Kind::Ambience, true),
      Synthesised("house/_spGlavno_Hrkanje", snoreLoop, Kind::Ambience, true),
      // Eating and refusing food.
      Synthesised("kitchen/munch", munch),
      Synthesised("kitchen/refuse", refuse),
      // The meal mixer.
      Synthesised("kitchen/mixerSound", blender),
      Synthesised("kitchen/plateSound", [] {
        Buffer b;
        for (double f : {1500.0, 2380.0, 3900.0}) {
          Tone t;
          t.freq = f;
          t.seconds = 0.4;
          t.decay = 0.1;
          MixAt(b, MakeTone(t), 0, 0.3f);
        }
        MixAt(b, knock(1000, 0.05, 2), 0, 0.7f);
        return b;
      }),
  };
  return r;
}

}  // namespace soundgen
