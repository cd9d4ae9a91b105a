#pragma once
// What the mixer and the microphone need of a platform: an output that takes stereo float frames, and
// capture devices that deliver mono float samples at the rate asked for.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioOutputDevice {
 public:
  virtual ~AudioOutputDevice() = default;
  virtual int sampleRate() const = 0;
  virtual std::string description() const = 0;
  // Frames the mixer should render now, at the end of a game frame of `frameSeconds`.
  virtual int FramesWanted(double frameSeconds) = 0;
  virtual void Write(const float* stereo, int frames) = 0;
  // The device went away (unplugged, server gone); the system then falls back to silence.
  virtual bool lost() const { return false; }
};

struct CaptureDeviceInfo {
  std::string name;
  int minFrequency = 8000;
  int maxFrequency = 48000;
};

class CaptureStream {
 public:
  virtual ~CaptureStream() = default;
  // Takes up to maxFrames captured samples (mono, at the rate the stream was opened with).
  virtual int Read(float* mono, int maxFrames) = 0;
  virtual bool lost() const = 0;
  // Blocks for at most maxSeconds of real time until something was captured. False if nothing came.
  virtual bool WaitForData(double maxSeconds) = 0;
};

class CaptureBackend {
 public:
  virtual ~CaptureBackend() = default;
  virtual std::vector<CaptureDeviceInfo> Devices() = 0;
  // Null with a reason in `error` (denied, busy, gone).
  virtual std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency, std::string& error) = 0;
};

}  // namespace engine
