// Music loops: short chord progressions with bass, melody and a soft beat, each a whole number of bars
// so that it loops without a seam.
#include <cmath>

#include "tools/sounds/recipes.hpp"

namespace soundgen {
namespace {
struct Song {
  double bpm;
  std::vector<std::vector<int>> chords;  // one per bar, MIDI notes
  std::vector<int> melody;               // one per eighth note, -1 rest
  Wave lead;
  bool drums;
};

Buffer render(const Song& s) {
  const double beat = 60.0 / s.bpm, bar = 4 * beat;
  const double total = bar * static_cast<double>(s.chords.size());
  Buffer b = Silence(total);
  for (size_t c = 0; c < s.chords.size(); ++c) {
    const double at = static_cast<double>(c) * bar;
    // Pad: the chord held for the bar, soft.
    for (int n : s.chords[c]) {
      Tone t;
      t.freq = Note(n);
      t.seconds = bar;
      t.wave = Wave::Triangle;
      t.attack = 0.08;
      t.sustain = 0.6;
      t.decay = 0.5;
      t.release = 0.1;
      MixAt(b, MakeTone(t), at, 0.12f);
    }
    // Bass on beats 1 and 3.
    for (int k = 0; k < 2; ++k) {
      Tone t;
      t.freq = Note(s.chords[c][0] - 12);
      t.seconds = 2 * beat * 0.9;
      t.decay = beat;
      MixAt(b, MakeTone(t), at + 2 * k * beat, 0.35f);
    }
    if (s.drums)
      for (int k = 0; k < 4; ++k) {
        if (k % 2 == 0) MixAt(b, Thud(55, 0.18, 0.1f), at + k * beat, 0.35f);
        Noise hat;
        hat.seconds = 0.05;
        hat.lowpass = 12000;
        hat.highpass = 6000;
        hat.decay = 0.012;
        hat.seed = static_cast<uint32_t>(c * 4 + static_cast<size_t>(k) + 1);
        MixAt(b, MakeNoise(hat), at + k * beat + beat / 2, 0.12f);
      }
  }
  for (size_t i = 0; i < s.melody.size(); ++i) {
    if (s.melody[i] < 0) continue;
    Tone t;
    t.freq = Note(s.melody[i]);
    t.seconds = beat / 2 * 0.95;
    t.wave = s.lead;
    t.decay = beat / 3;
    t.vibratoHz = 5;
    t.vibratoDepth = 0.004;
    MixAt(b, MakeTone(t), static_cast<double>(i) * beat / 2, 0.22f);
  }
  b.resize(static_cast<size_t>(total * kRate));
  // Tails of the last notes wrap to the start, so the loop point is inaudible.
  return b;
}

Recipe song(std::string path, Song s) {
  Recipe r;
  r.path = "music/" + std::move(path);
  r.kind = Kind::Music;
  r.loop = true;
  r.synth = [s] { return render(s); };
  return r;
}
}  // namespace

const std::vector<Recipe>& MusicRecipes() {
  static const std::vector<Recipe> r = {
      // The house: relaxed, major, slow.
      song("houseMusic", {96,
                          {{60, 64, 67}, {57, 60, 64}, {65, 69, 72}, {67, 71, 74}},
                          {72, -1, 76, 74, 72, -1, 67, -1, 69, -1, 72, 71, 69, -1, 64, -1,
                           65, -1, 69, 72, 74, -1, 72, -1, 71, -1, 67, -1, 74, 72, 71, -1},
                          Wave::Sine,
                          false}),
      // The mini-game hub: bouncy.
      song("hubMusic", {118,
                        {{62, 66, 69}, {59, 62, 66}, {67, 71, 74}, {69, 73, 76}},
                        {74, 76, 78, -1, 81, -1, 78, 76, 74, -1, 71, -1, 74, 76, 74, -1,
                         71, 74, 79, -1, 78, 76, 74, -1, 76, -1, 73, -1, 69, 71, 73, -1},
                        Wave::Triangle,
                        true}),
      // The games: quicker, square lead.
      song("gameMusic", {132,
                         {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59},
                          {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {56, 59, 64}},
                         {69, -1, 72, 69, 76, -1, 74, 72, 69, -1, 72, 74, 72, -1, 69, -1,
                          67, -1, 71, 67, 74, -1, 72, 71, 64, -1, 67, 71, 68, -1, 71, -1,
                          69, -1, 72, 69, 76, -1, 74, 72, 77, -1, 76, 74, 72, -1, 69, -1,
                          67, 71, 74, -1, 72, 71, 67, -1, 68, -1, 71, -1, 76, -1, -1, -1},
                         Wave::Pulse25,
                         true}),
      // The stack: calm and steady, a bell-like lead over slow chords, for timing taps.
      song("stackMusic", {104,
                          {{64, 67, 71}, {60, 64, 67}, {62, 66, 69}, {59, 62, 66}},
                          {76, -1, 79, -1, 83, -1, 79, 76, 72, -1, 76, -1, 79, -1, 76, -1,
                           74, -1, 78, -1, 81, -1, 78, 74, 71, -1, 74, 78, 75, -1, -1, -1},
                          Wave::Sine,
                          true}),
      // Snake and blocks: a quick bouncy climb in a major key, square lead.
      song("snakeMusic", {140,
                          {{60, 64, 67}, {65, 69, 72}, {62, 65, 69}, {67, 71, 74}},
                          {72, 74, 76, 79, 76, 74, 72, -1, 77, 76, 74, 72, 69, -1, 72, -1,
                           74, 72, 69, 74, 77, -1, 74, -1, 79, 77, 76, 74, 71, -1, 67, -1},
                          Wave::Square,
                          true}),
      // The space shooter: driving minor-key arpeggios over a steady beat.
      song("spaceMusic", {128,
                          {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}},
                          {69, 72, 76, 72, 69, 72, 76, 81, 65, 69, 72, 69, 65, 69, 72, 77,
                           67, 71, 74, 71, 67, 71, 74, 79, 64, 68, 71, 68, 76, -1, 71, -1},
                          Wave::Pulse25,
                          true}),
      // The knife throw: a tense, plucked rhythm that keeps the taps in time.
      song("knifeMusic", {120,
                          {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}},
                          {74, -1, 74, 77, -1, 74, 72, -1, 70, -1, 70, 74, -1, 70, 69, -1,
                           72, -1, 72, 76, -1, 72, 71, -1, 69, -1, 73, -1, 76, -1, -1, -1},
                          Wave::Triangle,
                          true}),
      // Drop the ball: a bouncy, playful skip with a plucked lead, for aiming and watching it bounce.
      song("dropTheBallMusic", {112,
                                {{65, 69, 72}, {62, 65, 69}, {70, 74, 77}, {72, 76, 79}},
                                {77, -1, 81, 79, 77, -1, 72, -1, 74, 77, -1, 74, 72, -1, 69, -1,
                                 70, -1, 74, 77, 79, -1, 77, 74, 76, -1, 79, -1, 84, -1, -1, -1},
                                Wave::Triangle,
                                true}),
      // Food sorting: a busy kitchen shuffle, quick and light, a sine lead over a steady beat.
      song("foodSortingMusic", {124,
                                {{60, 64, 67}, {65, 69, 72}, {62, 65, 69}, {67, 71, 74}},
                                {72, 74, 76, -1, 79, -1, 76, 74, 77, -1, 76, 74, 72, -1, -1, -1,
                                 74, -1, 77, 76, 74, -1, 71, -1, 74, 76, 77, -1, 79, -1, -1, -1},
                                Wave::Sine,
                                true}),
      // Ball shoot: a brassy march that climbs, bar by bar, with the cannons.
      song("ballShootMusic", {116,
                              {{62, 66, 69}, {64, 67, 71}, {66, 69, 73}, {67, 71, 74}},
                              {74, -1, 74, 76, 78, -1, 74, -1, 76, -1, 76, 78, 79, -1, 76, -1,
                               78, -1, 78, 79, 81, -1, 78, -1, 79, 81, 83, -1, 86, -1, -1, -1},
                              Wave::Square,
                              true}),
      // Cube escape: dreamy and even, a pulse to tap along to, drifting like its colours.
      song("cubeEscapeMusic", {100,
                               {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                               {76, -1, 72, -1, 69, -1, 72, -1, 77, -1, 72, -1, 69, -1, 65, -1,
                                76, -1, 79, -1, 72, -1, 76, -1, 74, -1, 71, -1, 67, -1, -1, -1},
                               Wave::Triangle,
                               true}),
      // Pong: a bouncy back-and-forth, its lead leaping like a ball off the cushion.
      song("pongMusic", {120,
                         {{60, 64, 67}, {57, 60, 64}, {65, 69, 72}, {67, 71, 74}},
                         {72, -1, 79, -1, 76, 79, 72, -1, 69, -1, 76, -1, 72, 76, 69, -1,
                          65, -1, 72, -1, 69, 72, 77, -1, 74, -1, 79, 77, 74, 71, 67, -1},
                         Wave::Triangle,
                         true}),
      // Football: a stadium chant on a brassy lead, two bars of call and two of answer over a stomping beat.
      song("footballMusic", {128,
                             {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}},
                             {72, -1, 72, -1, 72, 74, 76, -1, 77, -1, 76, -1, 74, -1, 72, -1,
                              74, -1, 74, -1, 74, 76, 77, -1, 79, -1, 77, 76, 74, 71, 72, -1},
                             Wave::Square,
                             true}),
      // Ball jump: always climbing, each bar's run rising a little higher.
      song("ballJumpMusic", {136,
                             {{62, 66, 69}, {67, 71, 74}, {69, 73, 76}, {71, 74, 78}},
                             {74, 76, 78, 81, 78, -1, 74, -1, 79, 81, 83, 86, 83, -1, 79, -1,
                              81, 83, 85, 88, 85, -1, 81, -1, 83, 85, 86, 90, 86, -1, -1, -1},
                             Wave::Square,
                             true}),
      // Ski: a cold, clear glide, bell-like over slow chords.
      song("skiMusic", {100,
                        {{64, 67, 71}, {60, 64, 67}, {62, 66, 69}, {67, 71, 74}},
                        {76, -1, -1, 79, 83, -1, 81, -1, 79, -1, 76, -1, 72, -1, -1, -1,
                         74, -1, -1, 78, 81, -1, 79, -1, 78, -1, 74, -1, 71, -1, -1, -1},
                        Wave::Sine,
                        true}),
      // The geometry runner: quick and driving, arpeggios running ahead like the pet.
      song("runnerMusic", {150,
                           {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                           {69, 72, 76, 81, 76, 72, 69, 72, 65, 69, 72, 77, 72, 69, 65, 69,
                            72, 76, 79, 84, 79, 76, 72, 76, 67, 71, 74, 79, 74, 71, 74, -1},
                           Wave::Pulse25,
                           true}),
  };
  return r;
}

}  // namespace soundgen
