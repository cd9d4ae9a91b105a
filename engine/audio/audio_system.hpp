#pragma once
// The audio engine's hub: which output and capture devices are in use, the registry of sources and
// mixers, and the per-frame work. All mixing happens on the game thread at the end of each frame; the
// device threads only move finished samples through lock-free rings. By default output is silent and
// there is no microphone, which is what headless runs and tests start from.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_devices.hpp"

namespace engine {

class AudioSource;
class AudioMixer;

class AudioSystem {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  // Output that is paced by engine time and heard by nobody (tests, headless runs).
  static void UseSilentOutput(int sampleRate = kDefaultSampleRate);
  // The SDL output device (SDL_AUDIODRIVER picks the driver). False, with a log line, when none opens;
  // output then stays silent.
  static bool UseSdlOutput(int sampleRate = kDefaultSampleRate);
  static void UseOutput(std::unique_ptr<AudioOutputDevice> device);
  // Capture devices for the microphone; null means none.
  static void UseCapture(std::unique_ptr<CaptureBackend> backend);
  static void UseSdlCapture();
  static CaptureBackend* capture();

  static int sampleRate();
  static std::string outputDescription();

  static float volume;  // master gain over everything

  // Sees every mixed block before it goes to the device (tests listen here).
  static void SetOutputTap(std::function<void(const float* stereo, int frames)> tap);
  // Mixes `frames` stereo frames of everything that plays (what the frame hook does; benchmarks call it).
  static void Mix(float* stereo, int frames);

  // Engine side.
  static void RegisterSource(AudioSource* s);
  static void ForgetSource(AudioSource* s);
  static void RegisterMixer(const std::shared_ptr<AudioMixer>& m);
  static void ForgetMixer(AudioMixer* m);
  static void PumpOutput(double frameSeconds);
  // Stops every recording, closes the devices and returns to silent output and no microphone.
  static void Reset();
};

}  // namespace engine
