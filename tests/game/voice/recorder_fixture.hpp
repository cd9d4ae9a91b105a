#pragma once
// A headless engine with one recorder (beside its muted capture source) and one player (beside a voice
// source), fed by a test microphone whose input the test writes. Signals are synthetic vowels, so the
// recorder's rules are tested apart from any speech synthesiser.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/microphone.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/voice/AudioPlayer.hpp"
#include "game/voice/AudioRecorder.hpp"
#include "tests/support/audio_test_util.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {

class RecorderTest : public testing_support::SceneTest {
 protected:
  static constexpr int kRate = 16000;

  // Each test boots at the frame time it needs, some more than once.
  void SetUp() override {}
  // A fresh process running frames of `frameTime` seconds, in an empty scene.
  void Boot(float frameTime = 1.0f / 60.0f) {
    options.frameTime = frameTime;
    scene.name = "VoiceTest";
    SceneTest::SetUp();
  }
  // The microphone the recorder will find: it hears `input` from the moment a recording opens it.
  engine::FileMicrophoneBackend* Microphone(std::vector<float> input, int minFreq = 8000, int maxFreq = 48000) {
    engine::TestMicrophone mic;
    mic.name = "Test microphone";
    mic.samples = std::move(input);
    mic.sampleRate = kRate;
    mic.minFrequency = minFreq;
    mic.maxFrequency = maxFreq;
    auto backend = std::make_unique<engine::FileMicrophoneBackend>(std::vector<engine::TestMicrophone>{mic});
    auto* raw = backend.get();
    engine::AudioSystem::UseCapture(std::move(backend));
    return raw;
  }
  // The recorder's object is woken after its settings are in, as a scene's objects are.
  AudioRecorder* MakeRecorder(int frequency = kRate, float timeForSilence = 2.0f) {
    auto* go = engine::GameObject::Create("Recorder");
    go->SetActive(false);
    go->AddComponent<engine::AudioSource>()->mute = true;
    recorder = go->AddComponent<AudioRecorder>();
    recorder->frequency = frequency;
    recorder->timeForSilence = timeForSilence;
    recorder->timeForRecording = 60;
    recorder->OnRecordingEnd.AddListener([this](engine::AudioClipPtr c) { clips.push_back(c); });
    go->SetActive(true);
    return recorder;
  }
  AudioPlayer* MakePlayer() {
    auto* go = engine::GameObject::Create("Player");
    go->AddComponent<engine::AudioSource>();
    player = go->AddComponent<AudioPlayer>();
    player->OnPlaybackStart.AddListener([this] { playerEvents.push_back("start"); });
    player->OnPlaybackEnd.AddListener([this](bool b) { playerEvents.push_back(b ? "end(true)" : "end(false)"); });
    return player;
  }

  // Silence, then a vowel from `at` for `seconds`, then silence up to `total` seconds.
  static std::vector<float> VowelAt(double at, double seconds, double total) {
    std::vector<float> x(static_cast<size_t>(total * kRate), 0.0f);
    const auto v = audio_test::Vowel(220, seconds, kRate, 0.4f);
    std::copy(v.begin(), v.end(), x.begin() + static_cast<long>(at * kRate));
    return x;
  }
  // Several vowels: {start, length} pairs.
  static std::vector<float> Vowels(std::initializer_list<std::pair<double, double>> bursts, double total) {
    std::vector<float> x(static_cast<size_t>(total * kRate), 0.0f);
    for (auto [at, len] : bursts) {
      const auto v = audio_test::Vowel(220, len, kRate, 0.4f);
      std::copy(v.begin(), v.end(), x.begin() + static_cast<long>(at * kRate));
    }
    return x;
  }
  // Runs frames until the recorder is in `state`; false after `maxSeconds`.
  bool RunUntilState(RecordingState state, double maxSeconds = 20) {
    return harness->RunUntil([&] { return recorder->State() == state; }, maxSeconds);
  }

  AudioRecorder* recorder = nullptr;
  AudioPlayer* player = nullptr;
  std::vector<engine::AudioClipPtr> clips;
  std::vector<std::string> playerEvents;
};

}  // namespace petnook::testing
