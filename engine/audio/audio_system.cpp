/*
 * Carries sound from the registered sources through the mixers to the output device once per
 * frame. Registering a source or mixer, or choosing a device, installs the frame hooks on first
 * use. The late hook runs PumpOutput, which asks the device how many frames it wants, has Mix
 * produce them in small blocks and writes them out. The functions share one State, whose output is
 * never null: wherever a device is missing, lost or reset, a silent one takes its place.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/microphone.hpp"
#include "engine/audio/sdl_audio.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
constexpr int kBlock = 256;
// Sounds read from files stay decoded this long after they last played (a button's click, a room's music
// when the room comes back), then are read again when next played.
constexpr double kUnplayedClipSeconds = 30;
constexpr double kClipSweepSeconds = 5;

// The source and mixer pointers do not own their objects, so each must be taken out through
// ForgetSource or ForgetMixer before its object is gone.
struct State {
  std::unique_ptr<AudioOutputDevice> output = std::make_unique<SilentOutput>(AudioSystem::kDefaultSampleRate);
  std::unique_ptr<CaptureBackend> capture;
  std::vector<AudioSource*> sources;
  std::vector<AudioMixer*> mixers;
  std::function<void(const float*, int)> tap;
  std::vector<float> block, sourceMix, out;
  bool hooked = false;
  double lastClipSweep = 0;
};

// Never destroyed: mixers and sources still alive in scenes torn down at exit unregister from it.
State& st() {
  static State* s = new State;
  return *s;
}

void ensureHooks() {
  auto& s = st();
  if (s.hooked) return;
  // The flag stays set through Reset, so the hooks are not added a second time after a restart.
  s.hooked = true;
  // Capture first, so the frame's updates see what the microphone delivered; mixing last, so that it
  // plays what the frame's updates started.
  Engine::AddPreUpdateHook("audio.capture", [] { Microphone::Pump(); });
  Engine::AddLateUpdateHook("audio.mix", [] { AudioSystem::PumpOutput(Time::unscaledDeltaTime()); });
}

ResetOnRestart resetAudio("audio", [] { AudioSystem::Reset(); });
}  // namespace

float AudioSystem::volume = 1.0f;

void AudioSystem::UseSilentOutput(int sampleRate) {
  ensureHooks();
  st().output = std::make_unique<SilentOutput>(sampleRate);
}

bool AudioSystem::UseSdlOutput(int sampleRate) {
  ensureHooks();
  std::string error;
  auto dev = SdlOutput::Open(sampleRate, error);
  if (!dev) {
    Debug::Log("Audio: no sound output (" + error + "); continuing silently");
    st().output = std::make_unique<SilentOutput>(sampleRate);
    return false;
  }
  st().output = std::move(dev);
  return true;
}

void AudioSystem::UseOutput(std::unique_ptr<AudioOutputDevice> device) {
  ensureHooks();
  st().output = device ? std::move(device) : std::make_unique<SilentOutput>(kDefaultSampleRate);
}

void AudioSystem::UseCapture(std::unique_ptr<CaptureBackend> backend) {
  ensureHooks();
  // Recordings end while the old backend still exists; the assignment below destroys it.
  Microphone::EndAll();
  st().capture = std::move(backend);
}

void AudioSystem::UseSdlCapture() { UseCapture(std::make_unique<SdlCapture>()); }

CaptureBackend* AudioSystem::capture() { return st().capture.get(); }

int AudioSystem::sampleRate() { return st().output->sampleRate(); }

std::string AudioSystem::outputDescription() { return st().output->description(); }

void AudioSystem::SetOutputTap(std::function<void(const float*, int)> tap) { st().tap = std::move(tap); }

void AudioSystem::RegisterSource(AudioSource* src) {
  ensureHooks();
  st().sources.push_back(src);
}

void AudioSystem::ForgetSource(AudioSource* src) {
  auto& v = st().sources;
  v.erase(std::remove(v.begin(), v.end(), src), v.end());
}

void AudioSystem::RegisterMixer(const std::shared_ptr<AudioMixer>& m) {
  ensureHooks();
  // Only the raw pointer is kept, so registering a mixer does not keep it alive.
  st().mixers.push_back(m.get());
}

void AudioSystem::ForgetMixer(AudioMixer* m) {
  auto& s = st();
  s.mixers.erase(std::remove(s.mixers.begin(), s.mixers.end(), m), s.mixers.end());
  // Sources routed into a mixer that is gone fall back to the plain output.
  for (auto* src : s.sources)
    if (src->outputAudioMixerGroup && src->outputAudioMixerGroup->audioMixer() == m) src->outputAudioMixerGroup = nullptr;
}

// out must hold 2 x frames floats. The work is cut into blocks of kBlock: 1000 frames become 256,
// 256, 256 and 232.
void AudioSystem::Mix(float* out, int frames) {
  auto& s = st();
  const int rate = s.output->sampleRate();
  s.block.resize(kBlock * 2);
  s.sourceMix.resize(kBlock * 2);
  for (int at = 0; at < frames; at += kBlock) {
    const int n = std::min(kBlock, frames - at);
    const size_t len = static_cast<size_t>(n) * 2;
    float* bus = out + static_cast<size_t>(at) * 2;
    std::fill(bus, bus + len, 0.0f);
    // Each mixer opens the block before any source adds to its groups, and renders only after all
    // sources have added theirs.
    for (auto* m : s.mixers) m->BeginBlock(n);
    for (auto* src : s.sources) {
      if (!src->hasAnythingToPlay()) continue;
      // Render comes before the mute test, so a muted source still moves through its clip and
      // fills its history.
      if (!src->Render(s.sourceMix.data(), n, rate) || src->mute) continue;
      AudioMixerGroup* g = src->outputAudioMixerGroup;
      if (g) {
        g->audioMixer()->AddToGroup(g, s.sourceMix.data(), n);
      } else {
        for (size_t i = 0; i < len; ++i) bus[i] += s.sourceMix[i];
      }
    }
    for (auto* m : s.mixers) m->RenderBlock(bus, n, rate);
    const float v = volume;
    // The gain is applied before the limit: a sum of 1.5 at volume 0.5 comes out as 0.75, but at
    // volume 1 it is cut to 1.
    for (size_t i = 0; i < len; ++i) bus[i] = std::clamp(bus[i] * v, -1.0f, 1.0f);
  }
  // Runs once per Mix with all the frames, after gain and limiting.
  if (s.tap) s.tap(out, frames);
}

void AudioSystem::PumpOutput(double frameSeconds) {
  auto& s = st();
  if (s.output->lost()) {
    Debug::Log("Audio: the sound output device was lost; continuing silently");
    // Keeps the old sample rate, from which sources work out their step through a clip.
    s.output = std::make_unique<SilentOutput>(s.output->sampleRate());
  }
  // The absolute difference also triggers a sweep when the clock has jumped back, for instance
  // from 100 to 0, instead of waiting for it to catch up.
  if (const double now = Time::unscaledTime(); std::abs(now - s.lastClipSweep) >= kClipSweepSeconds) {
    s.lastClipSweep = now;
    // Marking has to come first: a long clip or a paused one may have been started more than
    // kUnplayedClipSeconds ago and would otherwise look unplayed.
    for (const auto* src : s.sources) src->NoteClipsPlaying(now);
    AudioClip::UnloadUnplayed(now, kUnplayedClipSeconds);
  }
  const int frames = s.output->FramesWanted(frameSeconds);
  // When the device wants nothing, no source is rendered, so playback positions advance only with
  // samples that are written.
  if (frames <= 0) return;
  s.out.resize(static_cast<size_t>(frames) * 2);
  Mix(s.out.data(), frames);
  s.output->Write(s.out.data(), frames);
}

void AudioSystem::Reset() {
  auto& s = st();
  // As in UseCapture, recordings end before their backend is destroyed.
  Microphone::EndAll();
  s.capture.reset();
  s.output = std::make_unique<SilentOutput>(kDefaultSampleRate);
  s.tap = nullptr;
  volume = 1.0f;
  // Sources are stopped but stay registered, since their objects live on and can play again.
  for (auto* src : s.sources) src->Stop();
}

}  // namespace engine
