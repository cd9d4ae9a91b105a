#pragma once
// Every clip the game ships, by its path under sounds/ ("ui/defaultButtonClick"), with how it is made.
#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/synth.hpp"

namespace soundgen {

enum class Kind { Effect, Voice, Music, Ambience };

struct Recipe {
  std::string path;  // folder/name, without .wav
  Kind kind = Kind::Effect;
  bool loop = false;
  std::function<Buffer()> synth;  // synthesised clips
  // Spoken clips: what espeak-ng says, how high the cat's voice is lifted, and a post step.
  std::string text;
  double pitch = 1.8;
  double glideTo = 0;   // yawns and falls: the pitch slides to this ratio of the start by the end
  double speed = 150;   // espeak-ng words per minute
  int espeakPitch = 70; // espeak-ng base pitch 0..99
};

// A synthesised clip's recipe: where it goes, what kind of sound it is, whether it loops, and how it is made.
inline Recipe Synthesised(std::string path, std::function<Buffer()> synth, Kind kind = Kind::Effect,
                          bool loop = false) {
  Recipe r;
  r.path = std::move(path);
  r.kind = kind;
  r.loop = loop;
  r.synth = std::move(synth);
  return r;
}

const std::vector<Recipe>& EffectRecipes();
const std::vector<Recipe>& MiniGameRecipes();
const std::vector<Recipe>& MusicRecipes();
const std::vector<Recipe>& VoiceRecipes();
const std::vector<Recipe>& BathAndMakeUpRecipes();
const Recipe* FindRecipe(const std::string& path);

// Shared building blocks.
Buffer Blip(double freq, double seconds, Wave wave = Wave::Sine, double freqEnd = 0);
Buffer Thud(double freq, double seconds, float noise = 0.3f);
Buffer Pop(double freq);
Buffer Whoosh(double seconds, double from, double to);
Buffer Arpeggio(const std::vector<int>& notes, double step, Wave wave, double noteSeconds);
Buffer Sparkle(double baseFreq, int count, double step);

}  // namespace soundgen
