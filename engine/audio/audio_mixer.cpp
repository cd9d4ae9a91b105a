/*
 * Mixes stereo blocks through a tree of groups. For each block BeginBlock must clear the group
 * buffers first, then AddToGroup sums sources into them, and RenderBlock runs effects and gain
 * from the leaves up to the master, which adds into the caller's output. Exposed names route
 * SetFloat and GetFloat to either an effect parameter or a group's volume.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"

namespace engine {
namespace {
// A group that got nothing but silence for this long stops running its effects (echo tails are shorter).
constexpr double kEffectSleepSeconds = 3.0;
}

AudioEffect* AudioMixerGroup::GetEffect(std::string_view name) const {
  for (auto& e : effects_)
    if (e->name() == name) return e.get();
  return nullptr;
}

void AudioMixerGroup::ProcessEffects(float* x, int frames, int channels, int sampleRate) {
  for (auto& e : effects_)
    if (!e->bypass) e->Process(x, frames, channels, sampleRate);
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // The master is created first and stays at index 0, where master() looks for it.
  auto master = std::make_unique<AudioMixerGroup>();
  master->name_ = "Master";
  master->mixer_ = this;
  groups_.push_back(std::move(master));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<AudioMixer> m(new AudioMixer(std::move(name)));
  AudioSystem::RegisterMixer(m);
  return m;
}

AudioMixer::~AudioMixer() { AudioSystem::ForgetMixer(this); }

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
  auto g = std::make_unique<AudioMixerGroup>();
  g->name_ = std::move(name);
  g->mixer_ = this;
  // A null parent or one from another mixer falls back to the master. The parent is already in
  // groups_, which keeps parents ahead of children as RenderBlock requires.
  g->parent_ = parent && parent->mixer_ == this ? parent : master();
  groups_.push_back(std::move(g));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view nameOrPath) const {
  auto found = FindMatchingGroups(nameOrPath);
  return found.empty() ? nullptr : found.front();
}

// Matches a group's name, its full path, or a path ending that starts at a slash: "Voice" and
// "Master/Voice" both find Master/Voice, but "oice" does not. Results come in creation order, and
// FindGroup takes the first.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_) {
    std::string path = g->name_;
    for (auto* p = g->parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    if (g->name_ == subPath || path == subPath ||
        (path.size() > subPath.size() && path.compare(path.size() - subPath.size(), subPath.size(), subPath) == 0 &&
         path[path.size() - subPath.size() - 1] == '/'))
      out.push_back(g.get());
  }
  return out;
}

void AudioMixer::ExposeParameter(std::string name, AudioEffect* effect, std::string effectParam) {
  exposed_.push_back({std::move(name), effect, std::move(effectParam), nullptr});
}

void AudioMixer::ExposeVolume(std::string name, AudioMixerGroup* group) {
  exposed_.push_back({std::move(name), nullptr, {}, group});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  for (auto& e : exposed_) {
    if (e.name != name) continue;
    if (e.volumeOf) {
      // Decibels to linear gain: -20 gives 0.1, 0 gives 1, and anything above 20 is held at a gain
      // of 10.
      e.volumeOf->volume = value <= -80.0f ? 0.0f : std::pow(10.0f, std::min(value, 20.0f) / 20.0f);
      return true;
    }
    return e.effect && e.effect->SetParameter(e.param, value);
  }
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  for (auto& e : exposed_) {
    if (e.name != name) continue;
    if (e.volumeOf) {
      // A gain of 1e-4 is exactly -80 dB, so the floor matches SetFloat and log10 never sees zero.
      value = e.volumeOf->volume <= 1e-4f ? -80.0f : 20.0f * std::log10(e.volumeOf->volume);
      return true;
    }
    return e.effect && e.effect->GetParameter(e.param, value);
  }
  return false;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> out;
  for (auto& e : exposed_) out.push_back(e.name);
  return out;
}

void AudioMixer::BeginBlock(int frames) {
  for (auto& g : groups_) {
    g->buffer_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    g->hasInput_ = false;
  }
}

void AudioMixer::AddToGroup(AudioMixerGroup* group, const float* stereo, int frames) {
  auto& b = group->buffer_;
  // The buffer has the size BeginBlock gave it; samples beyond that are dropped.
  const size_t n = std::min(b.size(), static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < n; ++i) b[i] += stereo[i];
  group->hasInput_ = true;
}

void AudioMixer::RenderBlock(float* out, int frames, int sampleRate) {
  const size_t n = static_cast<size_t>(frames) * 2;
  // Children were created after their parents, so walking backwards finishes each child first.
  for (size_t gi = groups_.size(); gi-- > 0;) {
    AudioMixerGroup& g = *groups_[gi];
    // Covers only this group's own buffer. Children have already written n samples into it by now,
    // so BeginBlock must have been given at least this many frames.
    if (g.buffer_.size() < n) g.buffer_.resize(n, 0.0f);
    bool loud = false;
    if (g.hasInput_)
      for (size_t i = 0; i < n && !loud; ++i) loud = g.buffer_[i] != 0.0f;
    const double blockSeconds = static_cast<double>(frames) / sampleRate;
    if (loud) {
      // The effects stood still while the group slept, so old tails are cleared before new sound
      // goes in.
      if (g.silentSeconds_ >= kEffectSleepSeconds)
        for (auto& e : g.effects_) e->Reset();
      g.silentSeconds_ = 0;
    } else {
      // Effects keep running on silence so that tails ring out: blocks of 480 frames at 48000 Hz
      // add 0.01 s each, so they stop after about 300 quiet blocks.
      g.silentSeconds_ += blockSeconds;
    }
    if (g.silentSeconds_ < kEffectSleepSeconds) g.ProcessEffects(g.buffer_.data(), frames, 2, sampleRate);
    // Gain comes after the effects, so a muted group still advances its effect state.
    const float gain = g.mute ? 0.0f : g.volume;
    float* dst = g.parent_ ? g.parent_->buffer_.data() : out;
    // Lets the parent scan its buffer for sound; without it, a parent fed only by children would
    // count as silent and its effects would sleep.
    if (g.parent_) g.parent_->hasInput_ = true;
    if (gain != 0.0f)
      for (size_t i = 0; i < n; ++i) dst[i] += g.buffer_[i] * gain;
  }
}

}  // namespace engine
