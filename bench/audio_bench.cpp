// Audio speed: each voice preset over 5 s of speech (offline and live in its mixer group), the pet's repeat
// from the recorder's decision to the first mixed block, the mixer with 16 sources, one spectrum.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/microphone.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/fft_analysis.hpp"
#include "engine/audio/voice_effects.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/voice/AudioPlayer.hpp"
#include "game/voice/AudioRecorder.hpp"

using namespace engine;

namespace {
constexpr int kRate = 44100;

// Five seconds of espeak-ng speech (repeated to length), or a synthetic voice if it is missing.
const std::vector<float>& Speech() {
  static const std::vector<float> speech = [] {
    std::vector<float> x;
    const auto dir = std::filesystem::temp_directory_path();
    const std::string raw = (dir / "petnook-bench-raw.wav").string(), wav = (dir / "petnook-bench.wav").string();
    const std::string cmd = "espeak-ng -w '" + raw + "' 'The quick brown fox jumps over the lazy dog, twice.' "
                            ">/dev/null 2>&1 && sox '" + raw + "' -r 44100 -c 1 '" + wav + "' >/dev/null 2>&1";
    WavData w;
    if (std::system(cmd.c_str()) == 0 && ReadWav(wav, w) && w.channels == 1 && !w.samples.empty()) x = w.samples;
    if (x.empty()) {
      x.resize(kRate);
      for (size_t i = 0; i < x.size(); ++i) x[i] = 0.3f * std::sin(6.2831853f * 180.0f * static_cast<float>(i) / kRate);
    }
    std::vector<float> five;
    while (five.size() < 5u * kRate) five.insert(five.end(), x.begin(), x.end());
    five.resize(5u * kRate);
    return five;
  }();
  return speech;
}

void BM_VoicePreset(benchmark::State& state) {
  const auto preset = static_cast<VoicePreset>(state.range(0));
  state.SetLabel(std::string(VoiceEffects::Name(preset)));
  const std::vector<float>& speech = Speech();
  for (auto _ : state) {
    std::vector<float> x = speech;
    VoiceEffects::ApplyInPlace(preset, x, 1, kRate);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_VoicePreset)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void StartBenchScene() {
  Engine::Reset();
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
  AudioSystem::UseSilentOutput(kRate);
}

// The voice source playing 5 s of speech through a preset's group of the voice mixer, as the pet repeats:
// one second of mixing per iteration. "realtime" is how many seconds of voice one second of work makes.
void BM_LiveVoice(benchmark::State& state) {
  const auto preset = static_cast<VoicePreset>(state.range(0));
  state.SetLabel(std::string(VoiceEffects::Name(preset)));
  StartBenchScene();
  auto mixer = VoiceEffects::CreateMixer();
  auto* voice = GameObject::Create("Voice")->AddComponent<AudioSource>();
  voice->clip = AudioClip::FromSamples("speech", Speech(), 1, kRate);
  voice->loop = true;
  voice->outputAudioMixerGroup = mixer->FindGroup(VoiceEffects::Name(preset));
  voice->Play();
  std::vector<float> out(static_cast<size_t>(kRate) * 2);
  for (auto _ : state) {
    AudioSystem::Mix(out.data(), kRate);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  mixer.reset();
  Engine::Reset();
}
BENCHMARK(BM_LiveVoice)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// From the recorder's decision that 5 s of speech ended to the first block the mixer hands out with the
// pet's voice in it, through the preset: the clip is cut from the capture, handed to the player, and the
// voice source plays it through its group.
void BM_RecordingEndToFirstMixedBlock(benchmark::State& state) {
  const auto preset = static_cast<VoicePreset>(state.range(0));
  state.SetLabel(std::string(VoiceEffects::Name(preset)));
  std::vector<float> room(static_cast<size_t>(kRate / 2), 0.0f);
  room.insert(room.end(), Speech().begin(), Speech().end());
  room.resize(room.size() + static_cast<size_t>(2.2 * kRate), 0.0f);
  std::vector<float> out(256 * 2);
  for (auto _ : state) {
    state.PauseTiming();
    StartBenchScene();
    TestMicrophone mic;
    mic.samples = room;
    mic.sampleRate = kRate;
    AudioSystem::UseCapture(std::make_unique<FileMicrophoneBackend>(std::vector<TestMicrophone>{mic}));
    auto mixer = VoiceEffects::CreateMixer();
    auto* listening = GameObject::Create("Recorder");
    listening->AddComponent<AudioSource>()->mute = true;
    auto* recorder = listening->AddComponent<petnook::AudioRecorder>();
    auto* speaking = GameObject::Create("Voice");
    auto* voice = speaking->AddComponent<AudioSource>();
    voice->outputAudioMixerGroup = mixer->FindGroup(VoiceEffects::Name(preset));
    auto* player = speaking->AddComponent<petnook::AudioPlayer>();
    recorder->OnRecordingEnd.AddListener([player](AudioClipPtr clip) { player->StartPlaying(clip); });
    recorder->StartRecording();
    // Listen through the speech and nearly all of the quiet after it, frame by frame.
    for (int f = 0; f < 60 * 7 && recorder->State() != petnook::RecordingState::Stop; ++f) {
      if (recorder->State() == petnook::RecordingState::Record && recorder->quietSeconds() > 1.9f) break;
      Engine::RunFrame(1.0f / 60);
    }
    if (recorder->State() != petnook::RecordingState::Record) state.SkipWithError("the recorder did not hear the speech");
    state.ResumeTiming();
    recorder->StopRecording();  // the decision: what the quiet rule calls
    AudioSystem::Mix(out.data(), 256);
    benchmark::DoNotOptimize(out.data());
    state.PauseTiming();
    if (!player->isPlaying()) state.SkipWithError("nothing played");
    mixer.reset();
    Engine::Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecordingEndToFirstMixedBlock)->DenseRange(0, 5)->Iterations(10)->Unit(benchmark::kMillisecond);

// The benches' recordings would otherwise fill the terminal with the recorder's log lines.
const bool quietLog = [] {
  Debug::SetEchoToStderr(false);
  return true;
}();

// Starting a capture run of the recorder's designed length (600 s at 44.1 kHz: the clip is made whole at
// once) and ending it again, as the pet does each time it starts and stops listening.
void BM_StartAndStopListening(benchmark::State& state) {
  StartBenchScene();
  TestMicrophone mic;
  AudioSystem::UseCapture(std::make_unique<FileMicrophoneBackend>(std::vector<TestMicrophone>{mic}));
  auto* listening = GameObject::Create("Recorder");
  listening->AddComponent<AudioSource>()->mute = true;
  auto* recorder = listening->AddComponent<petnook::AudioRecorder>();
  for (auto _ : state) {
    recorder->StartRecording();
    recorder->StopRecording();
  }
  Engine::Reset();
}
BENCHMARK(BM_StartAndStopListening)->Unit(benchmark::kMillisecond);

void BM_Mix16Sources10ms(benchmark::State& state) {
  StartBenchScene();
  // Clips at different rates and pitches so every source resamples, as in a busy game scene.
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < 4; ++i) {
    const int rate = i % 2 ? 22050 : 44100;
    std::vector<float> d(static_cast<size_t>(rate) * 2);
    for (size_t k = 0; k < d.size(); ++k) d[k] = 0.05f * std::sin(0.01f * static_cast<float>(k) * (i + 1));
    clips.push_back(AudioClip::FromSamples("c" + std::to_string(i), std::move(d), 1, rate));
  }
  for (int i = 0; i < 16; ++i) {
    auto* s = GameObject::Create("S" + std::to_string(i))->AddComponent<AudioSource>();
    s->clip = clips[static_cast<size_t>(i % 4)];
    s->loop = true;
    s->pitch = 0.8f + 0.05f * static_cast<float>(i);
    s->volume = 0.5f;
    s->Play();
  }
  std::vector<float> out(441 * 2);
  for (auto _ : state) {
    AudioSystem::Mix(out.data(), 441);
    benchmark::DoNotOptimize(out.data());
  }
  Engine::Reset();
}
BENCHMARK(BM_Mix16Sources10ms)->Unit(benchmark::kMicrosecond);

void BM_Spectrum1024(benchmark::State& state) {
  std::vector<float> block(2048), bins(1024);
  for (size_t i = 0; i < block.size(); ++i) block[i] = std::sin(0.05f * static_cast<float>(i));
  for (auto _ : state) {
    Spectrum::Compute(block.data(), 1024, bins.data(), FFTWindow::Rectangular);
    benchmark::DoNotOptimize(bins.data());
  }
}
BENCHMARK(BM_Spectrum1024)->Unit(benchmark::kMicrosecond);

// The whole measurement the recorder makes each frame: a source's spectrum from its history.
void BM_SourceSpectrum1024(benchmark::State& state) {
  StartBenchScene();
  auto* s = GameObject::Create("Recorder")->AddComponent<AudioSource>();
  s->clip = AudioClip::FromSamples("speech", Speech(), 1, kRate);
  s->Play();
  std::vector<float> out(4096 * 2);
  AudioSystem::Mix(out.data(), 4096);
  std::vector<float> bins(1024);
  for (auto _ : state) {
    s->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
    benchmark::DoNotOptimize(bins.data());
  }
  Engine::Reset();
}
BENCHMARK(BM_SourceSpectrum1024)->Unit(benchmark::kMicrosecond);
}  // namespace
