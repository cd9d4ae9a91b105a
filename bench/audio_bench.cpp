// Audio speed: each voice preset over 5 s of speech, the mixer with 16 sources, one spectrum.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/fft_analysis.hpp"
#include "engine/audio/voice_effects.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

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

void BM_Mix16Sources10ms(benchmark::State& state) {
  Engine::Reset();
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
  AudioSystem::UseSilentOutput(kRate);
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
  Engine::Reset();
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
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
