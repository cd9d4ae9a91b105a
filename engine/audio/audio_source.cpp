/*
 * Turns the clips started on a game object into stereo samples, block by block, and keeps the
 * latest output for meters. Play and PlayOneShot only fill in voices; the sound is made later,
 * when the audio system calls Render, which sums the voices through RenderVoice and copies the
 * result into a ring. GetOutputData reads that ring, and GetSpectrumData builds on it. A clip
 * swapped under the main voice is noticed by comparing pointers, in isPlaying and again in Render.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
constexpr size_t kHistory = 16384;  // two blocks of the largest spectrum
}

// The history is taken only once the source sounds: every button and prop has a source and most never play,
// and 128 KB each, made and freed as rooms and popups open, fragmented the heap.
AudioSource::AudioSource() { AudioSystem::RegisterSource(this); }

AudioSource::~AudioSource() { AudioSystem::ForgetSource(this); }

bool AudioSource::CanPlay() const { return gameObject() && gameObject()->activeInHierarchy() && enabled(); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// Stop drops the position and the one-shots, so enabling the source again starts afresh instead of
// resuming.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!CanPlay()) {
    Debug::Log("AudioSource: can not play a disabled audio source" +
               (gameObject() ? " on " + gameObject()->name : std::string()));
    return;
  }
  // Nothing has been changed yet at this point, so a failed load leaves a voice that is already
  // playing, and the pending start, as they were.
  if (!clip || !clip->LoadAudioData()) return;
  // A short sound may end before the audio system next looks at what plays: its play counts now.
  clip->NotePlaying(Time::unscaledTime());
  main_.clip = clip;
  // The start may have been set while another, longer clip was assigned, so it is clamped again. A
  // start of 50000 in a clip of 44100 frames becomes 44100: a looping voice wraps to 0, any other
  // ends in its first block.
  main_.position = std::clamp(pendingStart_, 0.0, static_cast<double>(clip->samples()));
  main_.gain = 1;
  main_.active = true;
  // This raw pointer is only compared, never followed; main_.clip is what holds on to the clip.
  mainClipSeen_ = clip.get();
  paused_ = false;
  pendingStart_ = 0;
}

// Each call takes a voice of its own, so one clip can overlap itself. volumeScale is fixed here,
// while the source's volume and pitch are read anew for each block.
void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!CanPlay()) {
    Debug::Log("AudioSource: can not play a disabled audio source" +
               (gameObject() ? " on " + gameObject()->name : std::string()));
    return;
  }
  if (!oneShot->LoadAudioData()) return;
  oneShot->NotePlaying(Time::unscaledTime());
  // Reuse finished slots so a busy source does not grow without end.
  for (auto& v : oneShots_)
    if (!v.active) {
      v = Voice{oneShot, 0, volumeScale, false, true};
      return;
    }
  oneShots_.push_back(Voice{oneShot, 0, volumeScale, false, true});
}

void AudioSource::Stop() {
  main_.active = false;
  main_.clip.reset();
  mainClipSeen_ = nullptr;
  oneShots_.clear();
  paused_ = false;
  // A position set while stopped is dropped too, so the next Play begins at frame 0.
  pendingStart_ = 0;
}

void AudioSource::Pause() {
  // PlayOneShot does not clear the flag, so pausing an idle source would hold back one-shots
  // started later.
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  // A swapped clip counts as stopped at once, although main_ itself is cleared only by the next
  // Render.
  if (main_.active && clip.get() == mainClipSeen_) return true;
  for (auto& v : oneShots_)
    if (v.active) return true;
  return false;
}

// Stays true for one Render after the sound ends or is paused, because that call has to clear the
// history. After that the mixer can skip the source.
bool AudioSource::hasAnythingToPlay() const { return isPlaying() || !historySilent_; }

void AudioSource::NoteClipsPlaying(double nowSeconds) const {
  if (main_.active && main_.clip) main_.clip->NotePlaying(nowSeconds);
  for (const auto& v : oneShots_)
    if (v.active && v.clip) v.clip->NotePlaying(nowSeconds);
}

float AudioSource::time() const {
  // While the main voice is active the position belongs to the clip it holds, otherwise to the
  // clip the next Play would start.
  const AudioClip* c = main_.active ? main_.clip.get() : clip.get();
  if (!c || c->frequency() <= 0) return 0;
  return static_cast<float>((main_.active ? main_.position : pendingStart_) / c->frequency());
}

void AudioSource::SetTime(float seconds) {
  const AudioClip* c = main_.active ? main_.clip.get() : clip.get();
  if (!c) return;
  SetTimeSamples(static_cast<int>(std::lround(std::max(0.0f, seconds) * c->frequency())));
}

int AudioSource::timeSamples() const {
  return static_cast<int>(main_.active ? main_.position : pendingStart_);
}

void AudioSource::SetTimeSamples(int samples) {
  const AudioClip* c = main_.active ? main_.clip.get() : clip.get();
  // The last valid frame is the limit: in a clip of 1000 frames a request for 5000 lands on 999.
  // Without a clip the result is 0.
  const double limit = c ? static_cast<double>(std::max(0, c->samples() - 1)) : 0.0;
  const double p = std::clamp(static_cast<double>(samples), 0.0, limit);
  if (main_.active)
    main_.position = p;
  else
    pendingStart_ = p;
}

bool AudioSource::RenderVoice(Voice& v, float* out, int frames, int outputRate) {
  const AudioClip& c = *v.clip;
  const int len = c.samples();
  if (!c.loaded() || len <= 0) return false;
  // Only the main voice can loop. The flag is read from the source each block, so clearing it
  // during play lets the clip run out.
  const bool isMain = &v == &main_;
  const bool loopIt = isMain ? loop : false;
  // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by 1.0. At
  // pitch 0 the loop below does not run and the voice holds its place.
  const double step = static_cast<double>(c.frequency()) * std::clamp(pitch, 0.0f, 3.0f) / outputRate;
  const float gain = volume * v.gain;
  const int ch = c.channels();
  const float* d = c.data().data();
  const int stored = c.storedFrames();  // a growing clip: what lies beyond is silence
  // A clip still being recorded can only be played up to what the microphone has written.
  const int readable = c.isCapturing() ? c.ReadableFrom(0) : len;
  double pos = v.position;
  for (int f = 0; f < frames && step > 0; ++f) {
    if (pos >= len) {
      if (!loopIt) break;
      // fmod keeps the fraction, so 1000.5 in a clip of 1000 frames goes on at 0.5 and the loop
      // does not drift.
      pos = std::fmod(pos, static_cast<double>(len));
    }
    const int i = static_cast<int>(pos);
    int j = i + 1;
    // The last frame blends into the first when looping, which smooths the seam; otherwise it is
    // its own neighbour.
    if (j >= len) j = loopIt ? 0 : i;
    // Leaves the position where it is without ending the voice, so a later block goes on once more
    // has been recorded.
    if (c.isCapturing() && std::max(i, j) >= readable) break;
    const float fr = static_cast<float>(pos - i);
    if (i >= stored || j >= stored) {
      pos += step;  // past a growing clip's written part: silence
      continue;
    }
    const float* a = d + static_cast<size_t>(i) * static_cast<size_t>(ch);
    const float* b = d + static_cast<size_t>(j) * static_cast<size_t>(ch);
    // Linear interpolation: at position 10.25, between samples 0.4 and 0.8, the result is 0.5. A
    // mono clip goes to both sides, and channels past the second are not read.
    const float l = a[0] + (b[0] - a[0]) * fr;
    const float r = ch > 1 ? a[1] + (b[1] - a[1]) * fr : l;
    out[2 * f] += l * gain;
    out[2 * f + 1] += r * gain;
    pos += step;
  }
  v.position = pos;
  if (!loopIt && pos >= len) {
    v.active = false;
    return false;
  }
  return true;
}

bool AudioSource::Render(float* out, int frames, int outputRate) {
  // The voices add to the buffer, so it has to start from zero.
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  bool sounding = false;
  if (!paused_) {
    // The old clip ends here, but the new one does not start by itself; that takes another Play.
    if (main_.active && clip.get() != mainClipSeen_) {
      main_.active = false;
      main_.clip.reset();
    }
    if (main_.active) {
      // Set before rendering, so the block in which a voice ends still reaches the mix and the
      // history.
      sounding = true;
      if (!RenderVoice(main_, out, frames, outputRate)) {
        main_.clip.reset();
        mainClipSeen_ = nullptr;
      }
    }
    for (auto& v : oneShots_)
      if (v.active) {
        sounding = true;
        if (!RenderVoice(v, out, frames, outputRate)) v.clip.reset();
      }
    while (!oneShots_.empty() && !oneShots_.back().active) oneShots_.pop_back();
  }
  if (sounding) {
    PushHistory(out, frames);
    historySilent_ = false;
  } else if (!historySilent_) {
    // Without this, readers would go on seeing the tail of a sound that is over.
    for (auto& h : history_) std::fill(h.begin(), h.end(), 0.0f);
    historySilent_ = true;
  }
  return sounding;
}

void AudioSource::PushHistory(const float* stereo, int frames) {
  if (history_[0].empty())
    for (auto& h : history_) h.assign(kHistory, 0.0f);
  for (int f = 0; f < frames; ++f) {
    history_[0][historyPos_] = stereo[2 * f];
    history_[1][historyPos_] = stereo[2 * f + 1];
    // After the step, historyPos_ is the oldest sample in the ring and the next to be overwritten.
    if (++historyPos_ == kHistory) historyPos_ = 0;
  }
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
  const auto& h = history_[channel == 1 ? 1 : 0];
  const size_t n = std::min(samples.size(), kHistory);
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (channel < 0 || channel > 1 || h.empty()) return;
  // kHistory is added before n is subtracted because the values are unsigned: position 100 with n
  // = 256 gives 16228, not a huge number.
  size_t at = (historyPos_ + kHistory - n) % kHistory;
  // A request longer than the ring keeps zeros at its front, so the newest sample is still the
  // last one.
  const size_t lead = samples.size() - n;
  for (size_t i = 0; i < n; ++i) {
    samples[lead + i] = h[at];
    if (++at == kHistory) at = 0;
  }
}

void AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) {
  const int n = static_cast<int>(samples.size());
  if (!Spectrum::ValidSize(n)) {
    Debug::Log("AudioSource: spectrum size must be a power of two from 64 to 8192");
    return;
  }
  if (historySilent_) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    return;
  }
  scratch_.resize(static_cast<size_t>(2 * n));
  GetOutputData(scratch_, channel);
  Spectrum::Compute(scratch_.data(), n, samples.data(), window);
}

}  // namespace engine
