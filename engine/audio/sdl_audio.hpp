#pragma once
// Output and capture through SDL2. SDL's device threads run only the two callbacks below, which copy
// samples through a lock-free ring; everything else happens on the game thread.
#include <memory>
#include <string>

#include "engine/audio/audio_devices.hpp"

namespace engine {

class SdlOutput : public AudioOutputDevice {
 public:
  // Null with a reason when SDL has no output device.
  static std::unique_ptr<SdlOutput> Open(int sampleRate, std::string& error);
  ~SdlOutput() override;

  int sampleRate() const override;
  std::string description() const override;
  int FramesWanted(double frameSeconds) override;
  void Write(const float* stereo, int frames) override;
  bool lost() const override;

  struct Impl;

 private:
  explicit SdlOutput(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class SdlCapture : public CaptureBackend {
 public:
  SdlCapture();
  ~SdlCapture() override;
  std::vector<CaptureDeviceInfo> Devices() override;
  std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency, std::string& error) override;

 private:
  bool ready_ = false;
};

}  // namespace engine
