#pragma once
// The sound devices of a headless run, in game time: a microphone that hears WAV files (silent until one
// is fed: --mic from game time 0, the runner's `mic` command from that moment; silence after a file's
// end), and with --audio-out a WAV of everything the mixer plays. Both go on across the game's restarts
// inside one run: the microphone's input and the output file carry on where they were.
#include <memory>
#include <string>
#include <vector>

#include "scenes/game_boot.hpp"

namespace engine {
class WavStreamWriter;
}

namespace petnook {

class HeadlessAudio {
 public:
  static constexpr const char* kMicrophoneName = "Headless microphone";

  // Opens options.audioOutFile and reads options.micFile; `warn` hears what went wrong (the run goes on:
  // a microphone that cannot hear its file stays silent, the game logs why once).
  HeadlessAudio(const BootOptions& options, std::ostream& warn);
  ~HeadlessAudio();

  // After each boot: gives the new game its microphone and output. `runSeconds` is the run's game time.
  void Install(double runSeconds);
  // The microphone hears the WAV at `path` from now on. False, with the reason, when it cannot be read
  // or is not 16-bit PCM; the microphone then stays silent.
  bool Feed(const std::string& path, double runSeconds, std::string& why);

 private:
  std::shared_ptr<engine::WavStreamWriter> out_;
  std::vector<float> input_;
  int inputRate_ = 44100;
  double inputStartsAt_ = 0;  // run time the input's first sample sounds at
  double bootedAt_ = 0;       // run time of the last boot (the engine's clock starts at 0 there)
};

}  // namespace petnook
