/*
 * Keeps a headless run's microphone input and output file alive while the engine's audio devices
 * are replaced at each boot. Feed stores the decoded samples with the run time they start at and
 * passes them to the installed microphone, if there is one; Install builds new devices from what
 * is stored. Start times are kept in run time and turned into the engine's time by subtracting
 * bootedAt_, so Install has to follow each boot.
 */
#include "app/headless_audio.hpp"

#include <ostream>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"

namespace petnook {
namespace {
// The game's clips are 16-bit PCM, and so is what a phone's recorder hands over: anything else is refused
// rather than guessed at.
bool readMicrophoneWav(const std::string& path, engine::WavData& wav, std::string& why) {
  if (!engine::ReadWav(path, wav, &why)) {
    why = path + ": " + why;
    return false;
  }
  // A 24-bit file is refused with "(24-bit)", a 32-bit float one with "(32-bit float)".
  if (wav.isFloat || wav.bitsPerSample != 16) {
    why = path + ": not 16-bit PCM (" + std::to_string(wav.bitsPerSample) + (wav.isFloat ? "-bit float)" : "-bit)");
    return false;
  }
  return true;
}
}  // namespace

HeadlessAudio::HeadlessAudio(const BootOptions& options, std::ostream& warn) {
  if (!options.audioOutFile.empty()) {
    out_ = std::make_shared<engine::WavStreamWriter>(options.audioOutFile, 2, engine::AudioSystem::kDefaultSampleRate);
    if (!out_->ok()) {
      warn << "petnook: cannot write --audio-out " << options.audioOutFile << "; nothing is recorded\n";
      // Install takes an empty out_ to mean that no output is recorded.
      out_.reset();
    }
  }
  std::string why;
  if (!options.micFile.empty() && !Feed(options.micFile, 0, why)) warn << "petnook: --mic " << why << "\n";
}

HeadlessAudio::~HeadlessAudio() = default;

bool HeadlessAudio::Feed(const std::string& path, double runSeconds, std::string& why) {
  engine::WavData wav;
  const bool ok = readMicrophoneWav(path, wav, why);
  // Cleared before the result is looked at, so that after a failed read the earlier recording does
  // not play on.
  input_.clear();
  if (ok) {
    input_ = engine::MixToMono(wav);
    inputRate_ = wav.sampleRate;
  } else {
    engine::Debug::Log("Microphone: cannot hear " + why + "; it stays silent");
  }
  inputStartsAt_ = runSeconds;
  if (auto* mic = dynamic_cast<engine::FileMicrophoneBackend*>(engine::AudioSystem::capture()))
    mic->Feed(kMicrophoneName, input_, inputRate_, inputStartsAt_ - bootedAt_);
  return ok;
}

void HeadlessAudio::Install(double runSeconds) {
  bootedAt_ = runSeconds;
  engine::TestMicrophone mic;
  mic.name = kMicrophoneName;
  mic.minFrequency = 8000;
  mic.maxFrequency = 48000;
  mic.samples = input_;
  mic.sampleRate = inputRate_;
  // Input fed at run time 2 and a boot at 5 give -3: the new game begins 3 seconds into the
  // recording.
  mic.startAt = inputStartsAt_ - bootedAt_;
  engine::AudioSystem::UseCapture(std::make_unique<engine::FileMicrophoneBackend>(std::vector<engine::TestMicrophone>{mic}));
  // Each new output shares the one writer, so the file goes on after a restart instead of starting
  // over.
  if (out_) engine::AudioSystem::UseOutput(std::make_unique<engine::WavFileOutput>(out_));
}

}  // namespace petnook
