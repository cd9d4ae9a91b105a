#pragma once
// Sound data: float samples (interleaved by channel), a sample rate, a channel count and a name.
// A clip is shared (std::shared_ptr) by whatever plays it; it is touched on the game thread only.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
 public:
  // An empty (silent) clip of `lengthSamples` frames, loaded and ready to be written.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // The same, but its samples take memory only as they are written (StoreUpTo): frames not written yet
  // read as silence. For recordings, which are long (minutes) and mostly never filled.
  static std::shared_ptr<AudioClip> CreateGrowing(std::string name, int lengthSamples, int channels, int frequency);
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                int frequency);
  // A clip backed by a WAV resource ("sounds/ui/defaultButtonClick"); loads at once unless `loadNow` is
  // false, in which case LoadAudioData() reads it later. A missing file gives a clip in the Failed state.
  static std::shared_ptr<AudioClip> Load(std::string_view resourceName, bool loadNow = true);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int samples() const { return frames_; }  // frames per channel
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }

  AudioDataLoadState loadState() const { return state_; }
  bool loaded() const { return state_ == AudioDataLoadState::Loaded; }
  // Reads the backing file if not yet loaded; true when the data is there.
  bool LoadAudioData();
  // Frees the samples of a file-backed clip (it can be loaded again).
  void UnloadAudioData();
  // The samples of clips read from files that nothing played for `unusedForSeconds` (see NotePlaying) are
  // freed: a room's or a game's sounds, decoded once, would otherwise stay for the whole session. Playing
  // reads them again. How many were freed.
  static int UnloadUnplayed(double nowSeconds, double unusedForSeconds);
  // The clip is playing (or paused in the middle) at this time; loading counts as playing.
  void NotePlaying(double nowSeconds) { playedAt_ = nowSeconds; }

  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // Copies data.size() samples (interleaved) starting at frame `offsetSamples`; reads past the end wrap
  // to the start of the clip, as a looping recording is read. False if not loaded.
  bool GetData(std::span<float> data, int offsetSamples) const;
  bool SetData(std::span<const float> data, int offsetSamples);
  // The stored samples: all samples() x channels() of them, but for a growing clip the ones written so far.
  const std::vector<float>& data() const { return data_; }
  std::vector<float>& mutableData() { return data_; }
  int storedFrames() const { return static_cast<int>(data_.size() / static_cast<size_t>(channels_)); }
  // Makes frames [0, frames) writable (at most samples()); new ones are silent.
  void StoreUpTo(int frames);

  // ---- capture (the microphone writes; players must not run ahead of what was written) ----
  void BeginCapture();
  void AdvanceCapture(int framesWritten);  // frames written since the capture head, wraps if looping
  void EndCapture();
  bool isCapturing() const { return capturing_; }
  int captureHead() const { return captureHead_; }
  // Frames a player may read starting at `frame`, without running into unwritten data.
  int ReadableFrom(int frame) const;

 private:
  std::string name_;
  std::string path_;
  int frames_ = 0, channels_ = 1, frequency_ = 44100;
  AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
  std::vector<float> data_;
  double playedAt_ = 0;
  bool capturing_ = false, captureWrapped_ = false;
  int captureHead_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
