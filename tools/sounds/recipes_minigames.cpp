// Mini-game sounds: brighter and more "arcade" than the house, one set per game so each has a voice.
#include <cmath>

#include "tools/sounds/recipes.hpp"

namespace soundgen {
namespace {
// Adds the shared folder, so entries below name only game and sound. Kind and loop are left at the
// defaults of Synthesised.
Recipe fx(std::string path, std::function<Buffer()> f) { return Synthesised("minigames/" + path, std::move(f)); }

// Two steady square notes a fifth apart, then a sparkle starting an octave above the first.
// gem(1320) plays 1320 and 1980 Hz, then about 2640, 3326 and 4191 Hz. Games differ only in the
// base they pass.
Buffer gem(double base) {
  Buffer b;
  MixAt(b, Blip(base, 0.12, Wave::Square, base), 0, 0.4f);
  MixAt(b, Blip(base * 1.5, 0.3, Wave::Square, base * 1.5), 0.07, 0.4f);
  // Only the square notes are softened; the sparkle is mixed in afterwards and stays bright.
  LowPass(b, 6000);
  MixAt(b, Sparkle(base * 2, 3, 0.04), 0.1, 0.4f);
  return b;
}

// The second note is about a fourth higher and starts before the first has ended: point(1000)
// plays 1000 Hz, then 1330 Hz from 0.06 s.
Buffer point(double freq) {
  Buffer b = Blip(freq, 0.09, Wave::Square);
  MixAt(b, Blip(freq * 1.33, 0.15, Wave::Square), 0.06);
  LowPass(b, 5000);
  return b;
}

// The pitch falls a whole octave, so fail(300) ends at 150 Hz.
Buffer fail(double freq) {
  Buffer b = Blip(freq, 0.45, Wave::Square, freq * 0.5);
  LowPass(b, 2000);
  return b;
}

// The pitch rises by 40% in 0.06 s, so tap(300) ends at 420 Hz.
Buffer tap(double freq) { return Blip(freq, 0.06, Wave::Triangle, freq * 1.4); }

Buffer laser() {
  Buffer b = Blip(1800, 0.14, Wave::Square, 350);
  LowPass(b, 5000);
  return b;
}

// The cutoff closes from 5000 to 200 Hz, so a bright crack turns into a rumble. The thud passes
// zero noise because the burst is already here, and it adds a body sliding from 88 to 55 Hz over
// 80% of the length.
Buffer explosion(double seconds) {
  Noise n;
  n.seconds = seconds;
  n.lowpass = 5000;
  n.lowpassEnd = 200;
  n.attack = 0.001;
  n.decay = seconds / 4;
  Buffer b = MakeNoise(n);
  MixAt(b, Thud(55, seconds * 0.8, 0.0f), 0, 0.6f);
  return b;
}

// Winning climbs a major chord and repeats the top note; losing steps down by semitones, nearly
// twice as slowly. The results last about 0.83 s and 1.06 s, which matters to callers that layer
// sounds on top.
Buffer fanfare(bool win) {
  std::vector<int> notes = win ? std::vector<int>{72, 76, 79, 84, 84} : std::vector<int>{67, 66, 65, 64};
  Buffer b = Arpeggio(notes, win ? 0.12 : 0.22, Wave::Square, win ? 0.35 : 0.4);
  LowPass(b, 3500);
  return b;
}

Buffer whistle() {
  Tone t;
  t.freq = 2600;
  t.seconds = 0.5;
  t.attack = 0.01;
  t.sustain = 0.8;
  t.decay = 0.2;
  // A fast, shallow vibrato makes the steady tone trill like a referee's whistle.
  t.vibratoHz = 28;
  t.vibratoDepth = 0.03;
  return MakeTone(t);
}

// The same noise serves both moods: a band around 1200 Hz sounds like cheering, one around 500 Hz
// like a groan.
Buffer crowd(bool cheer) {
  Noise n;
  n.seconds = cheer ? 1.0 : 0.7;
  n.lowpass = 2500;
  n.attack = 0.1;
  n.decay = 0.4;
  n.release = 0.2;
  Buffer b = MakeNoise(n);
  BandPass(b, cheer ? 1200 : 500, 1.0);
  // Mixed in after the band-pass, which would dull its 2600 Hz tone. It ends at 0.6 s, well inside
  // the one-second cheer.
  if (cheer) MixAt(b, whistle(), 0.1, 0.3f);
  return b;
}
}  // namespace

// Built once on the first call, then shared by reference.
const std::vector<Recipe>& MiniGameRecipes() {
  static const std::vector<Recipe> r = {
      // The frame all games share.
      fx("common/clickSound", [] {
        Buffer b = Blip(1500, 0.04, Wave::Square, 1100);
        LowPass(b, 4000);
        return b;
      }),
      fx("common/menuInSound", [] { return Arpeggio({67, 72, 76, 79}, 0.06, Wave::Triangle, 0.25); }),
      fx("common/gameOverSound", [] { return fanfare(false); }),
      // Stick bridge.
      fx("stickbridge/stickFalling", [] { return Blip(700, 0.35, Wave::Triangle, 250); }),
      fx("stickbridge/stickFallen", [] { return Thud(120, 0.2, 0.4f); }),
      fx("stickbridge/diamondWon", [] { return gem(1320); }),
      fx("stickbridge/bonusPoint", [] { return point(1000); }),
      fx("stickbridge/gameOver", [] {
        Buffer b = Blip(600, 0.6, Wave::Triangle, 120);
        // The thud lands at 0.55 s, just before the 0.6 s fall runs out, so there is no gap
        // between falling and hitting.
        MixAt(b, Thud(70, 0.3, 0.4f), 0.55);
        return b;
      }),
      // Stack.
      fx("stack/stackInPlace", [] { return Thud(220, 0.15, 0.3f); }),
      fx("stack/rightInCenter", [] {
        // The same thud as an ordinary placement with a little less noise, so a centred block
        // sounds like a normal one plus a reward.
        Buffer b = Thud(220, 0.15, 0.2f);
        MixAt(b, Sparkle(1600, 3, 0.05), 0.02, 0.6f);
        return b;
      }),
      fx("stack/stackFallen", [] { return fail(300); }),
      // Space shooter.
      fx("spaceshooter/shootingSound", laser),
      fx("spaceshooter/rockHit", [] { return Thud(180, 0.1, 0.6f); }),
      fx("spaceshooter/rockDestroyed", [] { return explosion(0.6); }),
      fx("spaceshooter/diamondWon", [] { return gem(1175); }),
      fx("spaceshooter/lifeLost", [] {
        Buffer b = explosion(0.5);
        // Starting at 0.05 s, the 0.45 s falling tone ends together with the explosion.
        MixAt(b, fail(400), 0.05, 0.7f);
        return b;
      }),
      // Snake and blocks.
      fx("snakeblocks/ballCollectedSound", [] { return Blip(880, 0.1, Wave::Sine, 1320); }),
      fx("snakeblocks/obstacleHitSound", [] { return tap(300); }),
      fx("snakeblocks/pointWon", [] { return Pop(700); }),
      fx("snakeblocks/diamondWonSound", [] { return gem(1568); }),
      // Knife throw.
      fx("knifehit/knifeThrow", [] { return Whoosh(0.15, 1500, 6000); }),
      fx("knifehit/goodHit", [] {
        Noise n;
        n.seconds = 0.12;
        n.lowpass = 7000;
        n.decay = 0.02;
        Buffer b = MakeNoise(n);
        MixAt(b, Thud(160, 0.15, 0.0f), 0, 0.7f);
        return b;
      }),
      fx("knifehit/badHit", [] {
        Buffer b;
        // Two high tones that each sag by 3% (2900 to 2813 Hz) clang like metal, in contrast to
        // the dull, noisy good hit.
        for (double f : {2900.0, 4100.0}) MixAt(b, Blip(f, 0.4, Wave::Sine, f * 0.97), 0, 0.4f);
        return b;
      }),
      // Geometry runner.
      fx("geometry/jumpSound", [] { return Blip(400, 0.14, Wave::Square, 900); }),
      fx("geometry/groundLandingSound", [] { return Thud(100, 0.1, 0.5f); }),
      fx("geometry/diamondCollectSound", [] { return gem(1480); }),
      fx("geometry/deathAudio", [] { return explosion(0.7); }),
      // Ski.
      fx("ski/bonusPoint", [] { return point(1175); }),
      fx("ski/diamondWon", [] { return gem(1397); }),
      fx("ski/collisionSound", [] {
        Buffer b = Thud(90, 0.4, 0.7f);
        MixAt(b, Whoosh(0.4, 4000, 800), 0, 0.5f);
        return b;
      }),
      // Pong.
      fx("pong/collisionSound", [] { return Blip(660, 0.06, Wave::Square); }),
      fx("pong/lifeLostSound", [] { return fail(330); }),
      // Ball jump.
      fx("balljump/tapSound", [] { return tap(700); }),
      fx("balljump/wallHitSound", [] { return Thud(250, 0.08, 0.4f); }),
      fx("balljump/pointSound", [] { return Arpeggio({76, 81}, 0.07, Wave::Triangle, 0.16); }),
      // Ball shoot.
      fx("ballshoot/fireSound", [] {
        Buffer b = Thud(90, 0.2, 0.6f);
        // The whoosh starts just after the thud and ends at 0.27 s, outlasting it, so the shot
        // seems to fly off.
        MixAt(b, Whoosh(0.25, 3000, 800), 0.02, 0.6f);
        return b;
      }),
      fx("ballshoot/pointMadeSound", [] { return Arpeggio({79, 84}, 0.08, Wave::Square, 0.2); }),
      fx("ballshoot/collisionSound", [] { return Thud(200, 0.1, 0.3f); }),
      // Cube escape.
      fx("cubeescape/playerTapSound", [] { return tap(900); }),
      fx("cubeescape/cutOffSound", [] {
        Noise n;
        n.seconds = 0.15;
        n.lowpass = 8000;
        n.lowpassEnd = 2000;
        n.decay = 0.04;
        return MakeNoise(n);
      }),
      fx("cubeescape/rightInCenter", [] { return Sparkle(1760, 4, 0.05); }),
      fx("cubeescape/diamondCollectedSound", [] { return gem(1661); }),
      // Drop the ball.
      fx("droptheball/collisionSound", [] { return Blip(520, 0.07, Wave::Triangle, 480); }),
      fx("droptheball/pointWon", [] { return point(880); }),
      fx("droptheball/diamondWon", [] { return gem(1245); }),
      // Food sorting.
      fx("foodsort/goodSort", [] { return Arpeggio({76, 83}, 0.06, Wave::Sine, 0.2); }),
      fx("foodsort/badSort", [] {
        Buffer b = Blip(180, 0.3, Wave::Saw);
        LowPass(b, 1200);
        return b;
      }),
      fx("foodsort/diamondWon", [] { return gem(1319); }),
      // Eating game.
      fx("eating/eatSound", [] {
        Buffer b = Pop(520);
        // Two chews follow the pop, the second lower and quieter, so the bite trails off.
        MixAt(b, Thud(180, 0.08, 0.5f), 0.05, 0.7f);
        MixAt(b, Thud(160, 0.08, 0.5f), 0.16, 0.6f);
        return b;
      }),
      fx("eating/wrongSound", [] {
        Buffer b = Blip(220, 0.25, Wave::Square, 180);
        LowPass(b, 1500);
        return b;
      }),
      fx("eating/bonusSound", [] { return Arpeggio({72, 76, 79, 84}, 0.05, Wave::Triangle, 0.18); }),
      fx("eating/timeUp", [] {
        Buffer b = fanfare(false);
        // The beep is added after fanfare has done its own filtering, so it stays clear over the
        // falling notes.
        MixAt(b, Blip(880, 0.1, Wave::Sine), 0, 0.4f);
        return b;
      }),
      // Football.
      fx("football/collisionSound", [] { return Thud(160, 0.12, 0.5f); }),
      fx("football/goalGoodSound", [] { return crowd(true); }),
      fx("football/goalBadSound", [] {
        Buffer b = crowd(false);
        MixAt(b, fail(250), 0, 0.5f);
        return b;
      }),
      fx("football/gameWonSound", [] {
        Buffer b = fanfare(true);
        // The crowd comes in at 0.3 s while the fanfare is still playing and carries on to 1.3 s,
        // after the last note.
        MixAt(b, crowd(true), 0.3, 0.5f);
        return b;
      }),
  };
  return r;
}

}  // namespace soundgen
