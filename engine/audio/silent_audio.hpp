#pragma once
// The silent platform: an output that consumes frames at the pace of engine time, and microphones fed
// from a WAV file or a buffer at the pace of engine time (a test runs 2 s of frames and gets 2 s of
// samples). A test microphone can also refuse to open or vanish mid-recording.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_devices.hpp"
#include "engine/audio/wav_file.hpp"

namespace engine {

class SilentOutput : public AudioOutputDevice {
 public:
  explicit SilentOutput(int sampleRate) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  std::string description() const override { return "silent"; }
  int FramesWanted(double frameSeconds) override;
  void Write(const float*, int) override {}

 private:
  int rate_;
  double owed_ = 0;
};

// Paced like the silent output, and everything it is given goes into a stereo WAV: what the game
// played, sample for sample, on the timeline of engine time. The writer is shared so that one file can
// go on across several devices (a game restarted inside the same run keeps writing to it).
class WavFileOutput : public SilentOutput {
 public:
  explicit WavFileOutput(std::shared_ptr<WavStreamWriter> writer);
  std::string description() const override { return "wav file"; }
  void Write(const float* stereo, int frames) override;

 private:
  std::shared_ptr<WavStreamWriter> writer_;
};

struct TestMicrophone {
  std::string name = "Test microphone";
  int minFrequency = 8000, maxFrequency = 48000;
  std::vector<float> samples;  // mono input
  int sampleRate = 44100;
  bool loopInput = false;  // after the input: start again, or (false) deliver silence
  bool denyAccess = false;  // opening fails as a refused permission does
  double vanishAfterSeconds = -1;  // the device disappears this long after opening (< 0: never)
  // The first period is there as soon as the device opens, as with real hardware.
  double periodSeconds = 0.01;
  // Unset: the input starts when a recording opens the device (each opening starts it again).
  // Set: the input sounds from this engine time (unscaled seconds, may be negative) whoever listens, like
  // a voice in the room: a recording opened later hears it from where it has got to, silence before.
  std::optional<double> startAt;

  // Mono mix of a WAV file; empty samples when it cannot be read.
  static TestMicrophone FromWav(const std::string& path, std::string name = "Test microphone");
};

class FileMicrophoneBackend : public CaptureBackend {
 public:
  explicit FileMicrophoneBackend(std::vector<TestMicrophone> devices = {});
  ~FileMicrophoneBackend() override;

  void Add(TestMicrophone device);
  // Replaces what the named device hears, from `startAt` on (see TestMicrophone::startAt); recordings
  // already open hear the change at once. False when there is no such device.
  bool Feed(const std::string& name, std::vector<float> mono, int sampleRate, double startAt);
  // Unplugs the device now: a stream reading from it reports itself lost.
  void Remove(const std::string& name);

  std::vector<CaptureDeviceInfo> Devices() override;
  std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency, std::string& error) override;

 private:
  struct Device;
  std::vector<std::shared_ptr<Device>> devices_;
};

}  // namespace engine
