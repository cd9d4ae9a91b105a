#pragma once
// Plays clips on a game object: one main clip (Play, Pause, Stop, loop, position) and any number of
// fire-and-forget one-shots. Pitch is the playback rate (2 = an octave up and twice as fast).
// Volume, pitch and mute apply to both. The spectrum and output data describe what the source itself
// produces (after its volume, before mute and the mixer), so a muted source can still be measured.
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/fft_analysis.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioMixerGroup;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioClipPtr clip;  // changing it stops what the main voice was playing
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate, 0..3
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays `clip` whenever the source becomes enabled
  AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: straight to the output

  void Play();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  void Stop();  // the main clip and the one-shots
  void Pause();
  void UnPause();
  bool isPlaying() const;  // the main clip or a one-shot is sounding (not while paused)

  float time() const;  // seconds into the main clip
  void SetTime(float seconds);
  int timeSamples() const;  // frames into the main clip
  void SetTimeSamples(int samples);

  // `samples.size()` must be a power of two from 64 to 8192: the magnitude spectrum of the last
  // 2 x size output samples of `channel` (scale: see fft_analysis.hpp). Zeros when nothing plays.
  void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window);
  // The last samples.size() output samples of `channel`, oldest first.
  void GetOutputData(std::span<float> samples, int channel) const;
  bool holdsHistory() const { return !history_[0].empty(); }

  // ---- engine side ----
  // Renders `frames` stereo frames at `outputRate` into `out` (overwritten). False when silent.
  bool Render(float* out, int frames, int outputRate);
  bool hasAnythingToPlay() const;
  // Marks the clips this source is playing or has paused (see AudioClip::UnloadUnplayed).
  void NoteClipsPlaying(double nowSeconds) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    AudioClipPtr clip;
    double position = 0;  // frames into the clip
    float gain = 1;
    bool loop = false;
    bool active = false;
  };
  // Adds the voice into out (stereo); returns false once it has ended.
  bool RenderVoice(Voice& v, float* out, int frames, int outputRate);
  void PushHistory(const float* stereo, int frames);
  bool CanPlay() const;

  Voice main_;
  AudioClip* mainClipSeen_ = nullptr;  // detects a clip swapped under a playing source
  bool paused_ = false;
  double pendingStart_ = 0;  // position set while stopped, used by the next Play
  std::vector<Voice> oneShots_;
  std::vector<float> history_[2];
  size_t historyPos_ = 0;
  bool historySilent_ = true;
  std::vector<float> scratch_;
};

}  // namespace engine
