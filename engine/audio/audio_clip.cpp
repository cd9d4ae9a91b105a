/*
 * Stores interleaved float samples for clips made in memory or read from a WAV file. A clip with a
 * path can go from Loaded to Unloaded and back, and while Loaded it sits in a shared list of raw
 * pointers that UnloadUnplayed sweeps for idle clips. Reads and writes treat the clip as a ring of
 * frames_ frames, of which a growing clip may store only the first part. The capture calls track
 * how far a recording has got, so that ReadableFrom can hold players behind it.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>

#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
// Clips whose samples were read from a file: they can let them go and read them again.
std::vector<AudioClip*>& loadedFromFiles() {
  static auto* clips = new std::vector<AudioClip*>;  // clips may outlive static destruction at exit
  return *clips;
}
void forget(AudioClip* c) { std::erase(loadedFromFiles(), c); }
}  // namespace

// The list holds raw pointers, so a listed clip must take itself out before it dies. Having a path
// and being Loaded is exactly the condition for being listed.
AudioClip::~AudioClip() {
  if (!path_.empty() && state_ == AudioDataLoadState::Loaded) forget(this);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->frames_ = std::max(0, lengthSamples);
  c->channels_ = std::max(1, channels);
  c->frequency_ = std::max(1, frequency);
  c->data_.assign(static_cast<size_t>(c->frames_) * static_cast<size_t>(c->channels_), 0.0f);
  c->state_ = AudioDataLoadState::Loaded;
  return c;
}

std::shared_ptr<AudioClip> AudioClip::CreateGrowing(std::string name, int lengthSamples, int channels, int frequency) {
  auto c = Create(std::move(name), 0, channels, frequency);
  // Create ran with zero frames, so data_ is still empty; only now does the clip take its full
  // length, using the channel count Create has clamped.
  c->frames_ = std::max(0, lengthSamples);
  // Address space for all of it, but the pages are only touched (and counted) once written.
  c->data_.reserve(static_cast<size_t>(c->frames_) * static_cast<size_t>(c->channels_));
  return c;
}

void AudioClip::StoreUpTo(int frames) {
  const size_t want = static_cast<size_t>(std::clamp(frames, 0, frames_)) * static_cast<size_t>(channels_);
  // Only grows, never shrinks. For a growing clip the size stays within the reserved capacity, so
  // the samples do not move in memory.
  if (want > data_.size()) data_.resize(want, 0.0f);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->channels_ = std::max(1, channels);
  c->frequency_ = std::max(1, frequency);
  // A trailing partial frame is dropped: 7 samples in 2 channels give 3 frames, and the resize
  // below keeps 6 samples.
  c->frames_ = static_cast<int>(interleaved.size() / static_cast<size_t>(c->channels_));
  interleaved.resize(static_cast<size_t>(c->frames_) * static_cast<size_t>(c->channels_));
  c->data_ = std::move(interleaved);
  c->state_ = AudioDataLoadState::Loaded;
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourceName, bool loadNow) {
  auto c = std::make_shared<AudioClip>();
  // The clip is named after the last path segment without its extension: "sounds/ui/click.wav"
  // becomes "click".
  std::string_view base = resourceName.substr(resourceName.find_last_of('/') == std::string_view::npos
                                                  ? 0 : resourceName.find_last_of('/') + 1);
  if (base.size() > 4 && base.substr(base.size() - 4) == ".wav") base.remove_suffix(4);
  c->name_ = std::string(base);
  c->path_ = Resources::FindFile(resourceName);
  if (c->path_.empty()) {
    Debug::Log("AudioClip: no sound resource named " + std::string(resourceName));
    c->state_ = AudioDataLoadState::Failed;
    return c;
  }
  if (loadNow) c->LoadAudioData();
  return c;
}

bool AudioClip::LoadAudioData() {
  // Returning early also keeps the clip from being listed twice. A Failed clip that has a path
  // gets past this and is tried again.
  if (state_ == AudioDataLoadState::Loaded) return true;
  if (path_.empty()) {
    state_ = AudioDataLoadState::Failed;
    return false;
  }
  state_ = AudioDataLoadState::Loading;
  WavData wav;
  std::string why;
  if (!ReadWav(path_, wav, &why)) {
    Debug::Log("AudioClip: cannot read " + path_ + ": " + why);
    state_ = AudioDataLoadState::Failed;
    return false;
  }
  channels_ = wav.channels;
  frequency_ = wav.sampleRate;
  frames_ = wav.frames();
  data_ = std::move(wav.samples);
  state_ = AudioDataLoadState::Loaded;
  // Without this stamp a fresh clip could count as idle since time zero and be freed by the next
  // sweep.
  playedAt_ = Time::unscaledTime();
  loadedFromFiles().push_back(this);
  return true;
}

void AudioClip::UnloadAudioData() {
  // A clip without a path has nothing to be read back from, so its samples stay.
  if (path_.empty() || state_ != AudioDataLoadState::Loaded) return;
  data_.clear();
  // clear() alone would keep the capacity allocated. The frame count, channels and rate are left
  // as they were, so length() still answers while unloaded.
  data_.shrink_to_fit();
  state_ = AudioDataLoadState::Unloaded;
  forget(this);
}

int AudioClip::UnloadUnplayed(double nowSeconds, double unusedForSeconds) {
  // Gathered first because UnloadAudioData erases from the list this loop walks.
  std::vector<AudioClip*> idle;
  for (AudioClip* c : loadedFromFiles())
    if (nowSeconds - c->playedAt_ > unusedForSeconds) idle.push_back(c);
  for (AudioClip* c : idle) c->UnloadAudioData();
  return static_cast<int>(idle.size());
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  const size_t total = static_cast<size_t>(frames_) * static_cast<size_t>(channels_);
  if (state_ != AudioDataLoadState::Loaded || total == 0) return false;
  // Offsets wrap and negative ones count as 0: in a 10-frame stereo clip, frame 12 gives 24 % 20 =
  // 4, the first sample of frame 2.
  size_t pos = (static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(channels_)) % total;
  for (size_t i = 0; i < out.size(); ++i) {
    // total counts the full length, so positions a growing clip has not stored yet read as
    // silence.
    out[i] = pos < data_.size() ? data_[pos] : 0.0f;
    if (++pos == total) pos = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
  const size_t total = static_cast<size_t>(frames_) * static_cast<size_t>(channels_);
  if (state_ != AudioDataLoadState::Loaded || total == 0) return false;
  size_t pos = (static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(channels_)) % total;
  // A growing clip stores what is written, up to the end of this write (or all of it, when it wraps).
  const size_t end = pos + in.size();
  // Must come before the copy, which indexes data_ directly. The end is rounded up to a whole
  // frame: in stereo, 5 samples from position 4 end at 9, so 5 frames are stored.
  StoreUpTo(end >= total ? frames_ : static_cast<int>((end + static_cast<size_t>(channels_) - 1) / static_cast<size_t>(channels_)));
  for (float v : in) {
    data_[pos] = v;
    if (++pos == total) pos = 0;
  }
  return true;
}

void AudioClip::BeginCapture() {
  capturing_ = true;
  captureWrapped_ = false;
  captureHead_ = 0;
}

void AudioClip::AdvanceCapture(int framesWritten) {
  if (frames_ <= 0) return;
  captureHead_ += framesWritten;
  // With 1000 frames, a head at 900 that advances by 250 reaches 1150 and wraps to 150. The
  // wrapped flag then stays set until the next BeginCapture.
  while (captureHead_ >= frames_) {
    captureHead_ -= frames_;
    captureWrapped_ = true;
  }
}

void AudioClip::EndCapture() { capturing_ = false; }

// Before the first wrap the limit is the capture head: with the head at 300, frame 100 may read
// 200 frames and frame 350 none. After a wrap every frame has been written once, so the limit is
// the clip's end.
int AudioClip::ReadableFrom(int frame) const {
  if (!capturing_ || captureWrapped_) return std::max(0, frames_ - frame);
  return std::max(0, captureHead_ - frame);
}

}  // namespace engine
