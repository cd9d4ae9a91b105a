#include "game/voice/AudioRecorder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/microphone.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/voice/AudioRecorderUIScript.hpp"

namespace petnook {
namespace {
// The pet listens again after every playback and on every idle: a missing microphone is said once.
bool saidNoMicrophone = false;
engine::ResetOnRestart resetSaid("AudioRecorder", [] { saidNoMicrophone = false; });
}  // namespace

const char* RecordingStateName(RecordingState s) {
  switch (s) {
    case RecordingState::Stop: return "Stop";
    case RecordingState::Prepare: return "Prepare";
    case RecordingState::Sleep: return "Sleep";
    case RecordingState::Record: return "Record";
  }
  return "Stop";
}

void AudioRecorder::Awake() {
  _sourceRecording = GetComponent<engine::AudioSource>();
  SetUp();
}

bool AudioRecorder::SetUp() {
  const auto devices = engine::Microphone::devices();
  hasDevice_ = !devices.empty();
  if (!hasDevice_) return false;
  _micName = devices.front();
  if (_state == RecordingState::Stop) _state = RecordingState::Prepare;
  int minFreq = 0, maxFreq = 0;
  engine::Microphone::GetDeviceCaps(_micName, minFreq, maxFreq);
  minFreq = std::max(minFreq, 100);
  maxFreq = std::max(maxFreq, minFreq);
  _frequency = std::clamp(frequency, minFreq, maxFreq);
  return true;
}

// The capture clip does not loop: once the microphone has filled it (or gone) and the source has played it
// all, the run is over.
bool AudioRecorder::RunIsOver() const {
  return _sourceRecording && _sourceRecording->clip && !_sourceRecording->isPlaying() &&
         !engine::Microphone::IsRecording(_micName);
}

// A source that played its clip to the end goes back to the start; the run's position stays at its end.
int AudioRecorder::PlayPosition() const {
  if (!_sourceRecording) return 0;
  return RunIsOver() ? _sourceRecording->clip->samples() : _sourceRecording->timeSamples();
}

bool AudioRecorder::StartRecording() {
  // A microphone plugged in after the scene was made is taken up here.
  if (!hasDevice_ && !SetUp()) {
    if (!std::exchange(saidNoMicrophone, true)) engine::Debug::Log("Microphone was not find");
    return false;
  }
  auto clip = engine::Microphone::Start(_micName, false, timeForRecording, _frequency);
  if (clip && !engine::Microphone::WaitForFirstSample(_micName, kFirstSampleWaitSeconds)) {
    engine::Microphone::End(_micName);
    clip = nullptr;
  }
  if (!clip) {
    // The microphone logged why; the device is looked up again on the next try (it may be back).
    hasDevice_ = false;
    _state = RecordingState::Stop;
    if (_sourceRecording) {
      _sourceRecording->Stop();
      _sourceRecording->clip = nullptr;
    }
    return false;
  }
  saidNoMicrophone = false;
  _time = 0;
  _state = RecordingState::Sleep;
  if (_sourceRecording) {
    _sourceRecording->clip = clip;
    _sourceRecording->Play();
  }
  OnRecordingStart.Invoke();
  return true;
}

float AudioRecorder::GetCurrentFrameAverage() {
  float average = 0;
  if (_sourceRecording) {
    _sourceRecording->GetSpectrumData(_clipSampleData, 0, engine::FFTWindow::Rectangular);
    float sum = 0;
    for (float v : _clipSampleData) sum += std::fabs(v);
    average = sum / static_cast<float>(_clipSampleData.size()) * 1000.0f;
  }
  currentFrameAverage_ = average;
  return average;
}

void AudioRecorder::Update() {
  currentFrameAverage_ = 0;
  if (_state == RecordingState::Stop) return;
  const float loudness = GetCurrentFrameAverage();
  if (_state == RecordingState::Prepare) return;
  if (_state == RecordingState::Sleep) {
    // A run that heard nothing would leave the pet deaf until something restarts it: the next run begins.
    if (RunIsOver()) {
      StartRecording();
      return;
    }
    if (loudness <= noiseMin) return;
    _state = RecordingState::Record;
    engine::Animator* pet = LevelManagerScript::characterAnimator;
    anim::Play(pet, "slusa", 1, 0);
    if (!AudioRecorderUIScript::isInRecordingRoom) {
      anim::Play(pet, "StateWhenListening", 0, 0);
      if (LevelManagerScript::Instance) LevelManagerScript::Instance->StartListeningAnims();
    }
    _startSample = std::max(0, PlayPosition() - static_cast<int>(static_cast<float>(_frequency) * kLeadInSeconds));
  }
  if (loudness > noiseMin) {
    _time = 0;
    return;
  }
  _time += engine::Time::deltaTime();
  if (_time > kQuietSeconds && timeForSilence * static_cast<float>(_frequency) < static_cast<float>(PlayPosition()))
    StopRecording();
}

// A capture run outlives nothing: the device closes with the scene.
void AudioRecorder::OnDestroy() {
  if (hasDevice_ && engine::Microphone::IsRecording(_micName)) engine::Microphone::End(_micName);
}

void AudioRecorder::StopRecording() {
  if (!hasDevice_) return;
  _time = 0;
  // Only speech makes a clip: a stop while the pet was still waiting for the player to speak would copy
  // minutes of silence to throw them away.
  const bool heardSpeech = _state == RecordingState::Record;
  _state = RecordingState::Stop;
  // The last second before the stop is quiet (the rule waited for it): it is dropped.
  const int length = PlayPosition() - _frequency - _startSample;
  engine::AudioClipPtr capture = _sourceRecording ? _sourceRecording->clip : nullptr;
  if (heardSpeech && length >= 1 && capture) {
    const int channels = capture->channels();
    std::vector<float> data(static_cast<size_t>(length) * static_cast<size_t>(channels));
    capture->GetData(data, _startSample);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(length) / _frequency);
    engine::Debug::Log(std::string("AudioRecorder: ") + seconds + " s recorded");
    OnRecordingEnd.Invoke(engine::AudioClip::FromSamples("audio", std::move(data), channels, _frequency));
  }
  engine::Microphone::End(_micName);
  if (_sourceRecording) {
    _sourceRecording->Stop();
    _sourceRecording->clip = nullptr;
  }
}

}  // namespace petnook
