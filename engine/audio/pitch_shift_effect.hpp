#pragma once
// Changes pitch without changing tempo (SoundTouch's time-stretch plus resampling). Formants move with the
// pitch, which is what makes a raised voice sound small and a lowered one sound big.
//
// Parameters: "pitch" (ratio 0.5 to 2.0; exactly 1 passes the sound through untouched) and "fftSize"
// (256 to 4096): the analysis window in samples. Longer windows keep low voices smooth, shorter ones
// keep fast speech crisp. SoundTouch works in the time domain, so the window sets its sequence length
// (window / rate), its seek window (a third of that) and its overlap (a sixth).
#include <memory>

#include "engine/audio/audio_effect.hpp"

namespace soundtouch {
class SoundTouch;
}

namespace engine {

class PitchShiftEffect : public AudioEffect {
 public:
  explicit PitchShiftEffect(float pitch = 1.0f, float fftSize = 2048.0f, std::string name = "Pitch Shifter");
  ~PitchShiftEffect() override;

  float pitch() const { return pitch_; }
  float fftSize() const { return fftSize_; }

  void Process(float* interleaved, int frames, int channels, int sampleRate) override;
  void Reset() override;
  void ProcessOffline(std::vector<float>& data, int channels, int sampleRate) override;

 protected:
  std::vector<Param> Params() override;
  void OnParameterChanged() override;

 private:
  void Prepare(int channels, int sampleRate);
  void Configure(soundtouch::SoundTouch& st, int rate) const;
  int windowFrames() const;

  float pitch_, fftSize_;
  std::unique_ptr<soundtouch::SoundTouch> st_;
  int channels_ = 0, rate_ = 0;
  bool primed_ = false, dirty_ = true;
};

}  // namespace engine
