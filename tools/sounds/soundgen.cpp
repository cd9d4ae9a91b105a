// Builds the game's sounds at build time.
//   soundgen make <shard> <shards> <soundsDir> <espeak-ng> <sox>   make every clip of one shard
//   soundgen manifest <soundsDir> <manifest.json>                 list what was made
//   soundgen stats <soundsDir>                                    loudness and peak of every clip
// Nothing is downloaded: effects and music are synthesised, the pet's voice is spoken by espeak-ng.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "engine/audio/pitch_shift_effect.hpp"
#include "engine/audio/wav_file.hpp"
#include "tools/sounds/levels.hpp"
#include "tools/sounds/recipes.hpp"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {
// The order of this list decides which shard makes which clip, so it must come out the same in
// every process of a build. The pointers lead into the recipe lists themselves and outlive the
// returned vector.
std::vector<const Recipe*> allRecipes() {
  std::vector<const Recipe*> out;
  for (auto* list : {&EffectRecipes(), &MiniGameRecipes(), &MusicRecipes(), &VoiceRecipes(),
                     &BathAndMakeUpRecipes()})
    for (auto& r : *list) out.push_back(&r);
  return out;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Effect: return "effect";
    case Kind::Voice: return "voice";
    case Kind::Music: return "music";
    case Kind::Ambience: return "ambience";
  }
  return "effect";
}

// Drops the silence espeak-ng puts around words, keeping 10 ms on each side.
void trim(Buffer& b) {
  float peak = 0;
  for (float v : b) peak = std::max(peak, std::abs(v));
  // The gate follows the clip's own peak, so quiet and loud speech are cut alike: a peak of 0.5
  // gives a gate of 0.01. In an all-zero clip no sample is below the gate of 0, and the clip keeps
  // its length.
  const float gate = peak * 0.02f;
  size_t first = 0, last = b.size();
  while (first < b.size() && std::abs(b[first]) < gate) ++first;
  while (last > first && std::abs(b[last - 1]) < gate) --last;
  const size_t pad = kRate / 100;
  // Both indices are unsigned, so subtracting without this test would wrap round. With a pad of
  // 441 samples, a first of 300 becomes 0 and 1000 becomes 559.
  first = first > pad ? first - pad : 0;
  last = std::min(b.size(), last + pad);
  b = Buffer(b.begin() + static_cast<std::ptrdiff_t>(first), b.begin() + static_cast<std::ptrdiff_t>(last));
}

// Reads the input ever faster or slower, so the pitch slides from 1 to `to` over the clip.
Buffer glide(const Buffer& in, double to) {
  Buffer out;
  double pos = 0;
  const double n = static_cast<double>(in.size());
  // Interpolation reads in[i + 1], so the loop stops before the last sample. An input of one
  // sample or none gives an empty result.
  while (pos + 1 < n) {
    const size_t i = static_cast<size_t>(pos);
    const double fr = pos - static_cast<double>(i);
    out.push_back(static_cast<float>(in[i] + (in[i + 1] - in[i]) * fr));
    // The step grows or shrinks in line with the position: with `to` at 1.5 it is 1.25 halfway
    // through. The length changes too, as sliding to 2 leaves about 69 % of the samples. `to` must
    // be above 0 or the position could stall.
    pos += 1 + (to - 1) * (pos / n);
  }
  return out;
}

bool speak(const Recipe& r, const std::string& espeak, const std::string& sox, Buffer& out, std::string& why) {
  // The process id keeps shards that run at the same time from overwriting each other's temporary
  // files.
  const std::string tmp = (fs::temp_directory_path() / ("petnook-voice-" + std::to_string(::getpid()) + "-" +
                                                        fs::path(r.path).filename().string())).string();
  const std::string raw = tmp + "-raw.wav", rs = tmp + "-44k.wav";
  // A young female English voice, already high, lifted further below.
  const std::string cmd = "'" + espeak + "' -v en+f4 -p " + std::to_string(r.espeakPitch) + " -s " +
                          std::to_string(static_cast<int>(r.speed)) + " -w '" + raw + "' '" + r.text +
                          "' && '" + sox + "' -q '" + raw + "' -r 44100 -c 1 -b 16 '" + rs + "'";
  const int rc = std::system(cmd.c_str());
  engine::WavData w;
  // ReadWav is skipped when the command fails, which leaves `why` empty for the general message
  // below. Both temporary files are removed before the result is tested, so a failure leaves none
  // behind.
  const bool ok = rc == 0 && engine::ReadWav(rs, w, &why);
  fs::remove(raw);
  fs::remove(rs);
  if (!ok) {
    if (why.empty()) why = "espeak-ng or sox failed";
    return false;
  }
  out = std::move(w.samples);
  // Trimming comes before the glide because the glide spreads its slide over the whole buffer, and
  // silence at the ends would use up part of it.
  trim(out);
  engine::PitchShiftEffect shifter(static_cast<float>(r.pitch), 1024.0f);
  shifter.ProcessOffline(out, 1, kRate);
  if (r.glideTo > 0) out = glide(out, r.glideTo);
  return true;
}

int make(int shard, int shards, const std::string& dir, const std::string& espeak, const std::string& sox) {
  auto all = allRecipes();
  int failures = 0;
  // Shards count from 0 and take every shards-th recipe: shard 1 of 4 makes recipes 1, 5, 9 and so
  // on. A failed clip is counted and the rest are still made.
  for (size_t i = static_cast<size_t>(shard); i < all.size(); i += static_cast<size_t>(shards)) {
    const Recipe& r = *all[i];
    Buffer b;
    std::string why;
    if (r.kind == Kind::Voice) {
      if (!speak(r, espeak, sox, b, why)) {
        std::cerr << "soundgen: " << r.path << ": " << why << "\n";
        ++failures;
        continue;
      }
    } else {
      b = r.synth();
    }
    // Looped clips skip the fades, which would be heard as a dip at each repeat.
    if (!r.loop) {
      // Short fades so that no clip starts or stops with a click.
      FadeIn(b, 0.002);
      FadeOut(b, 0.005);
    }
    // The level is set after the fades, so it is based on the samples as they will be written.
    Normalise(b, r.kind);
    const fs::path out = fs::path(dir) / (r.path + ".wav");
    fs::create_directories(out.parent_path());
    engine::WavData w;
    w.channels = 1;
    w.sampleRate = kRate;
    w.samples = std::move(b);
    if (!engine::WriteWav(out.string(), w)) {
      std::cerr << "soundgen: cannot write " << out << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

std::string jsonEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o;
}

// Durations are read from the WAV files, so every shard of make must have finished first. A clip
// that can't be read is left out and turns the exit code to 1, but the JSON is still completed.
int manifest(const std::string& dir, const std::string& outPath) {
  std::ofstream out(outPath);
  out << "{\n  \"clips\": [\n";
  bool first = true;
  int missing = 0;
  for (const Recipe* r : allRecipes()) {
    engine::WavData w;
    const std::string file = (fs::path(dir) / (r->path + ".wav")).string();
    if (!engine::ReadWav(file, w)) {
      std::cerr << "soundgen: missing " << file << "\n";
      ++missing;
      continue;
    }
    // The comma goes before each entry except the first one written, so skipped clips leave no
    // stray comma.
    out << (first ? "" : ",\n") << "    {\"id\": \"" << jsonEscape(r->path) << "\", \"name\": \""
        << jsonEscape(fs::path(r->path).filename().string()) << "\", \"resource\": \"sounds/" << jsonEscape(r->path)
        << "\", \"kind\": \"" << kindName(r->kind) << "\", \"loop\": " << (r->loop ? "true" : "false")
        << ", \"seconds\": " << static_cast<double>(w.frames()) / w.sampleRate << "}";
    first = false;
  }
  out << "\n  ]\n}\n";
  return missing == 0 && out ? 0 : 1;
}

// Only reports: a missing clip gets its own row and the exit code stays 0.
int stats(const std::string& dir) {
  for (const Recipe* r : allRecipes()) {
    engine::WavData w;
    if (!engine::ReadWav((fs::path(dir) / (r->path + ".wav")).string(), w)) {
      std::printf("%-45s missing\n", r->path.c_str());
      continue;
    }
    std::printf("%-45s %-8s %6.2f s  active %6.1f dBFS  peak %5.1f dBFS\n", r->path.c_str(), kindName(r->kind),
                static_cast<double>(w.frames()) / w.sampleRate, ActiveRmsDb(w.samples), PeakDb(w.samples));
  }
  return 0;
}
}  // namespace

namespace soundgen {
// Returns the first recipe with exactly this path, or null if there is none. The result points
// into a recipe list, not into the temporary vector.
const Recipe* FindRecipe(const std::string& path) {
  for (const Recipe* r : allRecipes())
    if (r->path == path) return r;
  return nullptr;
}
}  // namespace soundgen

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  // The shard count is raised to at least 1, since a stride of 0 in make would never end; atoi
  // also gives 0 for text that isn't a number.
  if (cmd == "make" && argc == 7) return make(std::atoi(argv[2]), std::max(1, std::atoi(argv[3])), argv[4], argv[5], argv[6]);
  if (cmd == "manifest" && argc == 4) return manifest(argv[2], argv[3]);
  if (cmd == "stats" && argc == 3) return stats(argv[2]);
  std::cerr << "usage: soundgen make <shard> <shards> <dir> <espeak-ng> <sox> | manifest <dir> <out.json> | stats <dir>\n";
  return 2;
}
