#pragma once
// A mixer: a tree of groups under "Master". Sources feed a group; each group runs its effects over its
// mix, applies its volume and passes the result to its parent; the master goes to the output.
// Exposed parameters give effect settings and group volumes a name that game code sets and reads.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/audio/audio_effect.hpp"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

  float volume = 1.0f;  // linear gain
  bool mute = false;

  template <typename E, typename... Args>
  E* AddEffect(Args&&... args) {
    static_assert(std::is_base_of_v<AudioEffect, E>);
    effects_.push_back(std::make_unique<E>(std::forward<Args>(args)...));
    return static_cast<E*>(effects_.back().get());
  }
  AudioEffect* GetEffect(std::string_view name) const;
  const std::vector<std::unique_ptr<AudioEffect>>& effects() const { return effects_; }

  // Runs the effect chain over a block (the mixer does this; also used for offline processing).
  void ProcessEffects(float* interleaved, int frames, int channels, int sampleRate);

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  std::vector<std::unique_ptr<AudioEffect>> effects_;
  std::vector<float> buffer_;  // this block's mix, stereo
  bool hasInput_ = false;
  double silentSeconds_ = 1e9;  // effects sleep once a group has been quiet for a while
};

class AudioMixer {
 public:
  static std::shared_ptr<AudioMixer> Create(std::string name);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }
  AudioMixerGroup* master() const { return groups_.front().get(); }
  // A new group under `parent` (the master when null).
  AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  // By name; "Master/Voice" style paths also work.
  AudioMixerGroup* FindGroup(std::string_view nameOrPath) const;
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Gives an effect's parameter a name of its own.
  void ExposeParameter(std::string name, AudioEffect* effect, std::string effectParam);
  // Exposes a group's volume in decibels (-80 dB and below is silence), as sound designers think of it.
  void ExposeVolume(std::string name, AudioMixerGroup* group);
  // False when no parameter has this name. Values are clamped to the effect's range.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  std::vector<std::string> exposedParameters() const;

  // Engine side: adds `sourceMix` (stereo) to a group's input for the current block.
  void AddToGroup(AudioMixerGroup* group, const float* stereo, int frames);
  // Runs every group over the current block and adds the master's output to `out` (stereo).
  void RenderBlock(float* out, int frames, int sampleRate);
  void BeginBlock(int frames);

 private:
  explicit AudioMixer(std::string name);
  struct Exposed {
    std::string name;
    AudioEffect* effect = nullptr;
    std::string param;
    AudioMixerGroup* volumeOf = nullptr;
  };
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // parents before children
  std::vector<Exposed> exposed_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
