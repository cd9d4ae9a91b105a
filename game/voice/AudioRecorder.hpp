#pragma once
// Listens to the microphone, decides by loudness when the player starts and stops speaking, and cuts the
// spoken part out as a clip. Sits beside the audio source that plays the live capture (muted, so only the
// loudness measurement hears it).
//
//   Stop --set up--> Prepare --StartRecording--> Sleep --speech--> Record --quiet--> Stop (OnRecordingEnd)
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "game/voice/VoiceEvents.hpp"

namespace petnook {

class AudioRecorder : public engine::Component {
 public:
  // ---- designer settings ----
  float noiseMin = 0.1f;         // loudness above which sound counts as speech
  int frequency = 44100;         // wanted capture rate
  int timeForRecording = 600;    // seconds of one capture run
  float timeForSilence = 2.0f;   // seconds of a capture run that must have passed before a recording may end
  AudioRecorderEvent OnRecordingStart;
  AudioRecorderClipEvent OnRecordingEnd;

  // How long StartRecording waits (real time) for the device's first samples before giving up.
  static constexpr double kFirstSampleWaitSeconds = 1.0;
  // The quiet that ends a recording, and how much of the recording before the threshold is kept.
  static constexpr float kQuietSeconds = 2.0f;
  static constexpr float kLeadInSeconds = 0.2f;

  bool StartRecording();
  void StopRecording();
  float GetCurrentFrameAverage();

  RecordingState State() const { return _state; }
  float currentFrameAverage() const { return currentFrameAverage_; }
  int captureFrequency() const { return _frequency; }
  const std::string& micName() const { return _micName; }
  int startSample() const { return _startSample; }
  float quietSeconds() const { return _time; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Takes the first capture device and the rate to record at; false (state Stop) when there is none.
  bool SetUp();
  bool RunIsOver() const;
  int PlayPosition() const;

  engine::AudioSource* _sourceRecording = nullptr;
  RecordingState _state = RecordingState::Stop;
  std::vector<float> _clipSampleData = std::vector<float>(1024);
  float currentFrameAverage_ = 0;
  float _time = 0;
  int _frequency = 16000;
  int _startSample = 0;
  std::string _micName;
  bool hasDevice_ = false;
};

}  // namespace petnook
