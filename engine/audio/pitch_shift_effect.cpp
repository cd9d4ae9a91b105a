#include "engine/audio/pitch_shift_effect.hpp"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace engine {

PitchShiftEffect::PitchShiftEffect(float pitch, float fftSize, std::string name)
    : AudioEffect(std::move(name)), pitch_(std::clamp(pitch, 0.5f, 2.0f)), fftSize_(std::clamp(fftSize, 256.0f, 4096.0f)),
      st_(std::make_unique<soundtouch::SoundTouch>()) {}

PitchShiftEffect::~PitchShiftEffect() = default;

std::vector<AudioEffect::Param> PitchShiftEffect::Params() {
  return {{"pitch", &pitch_, 0.5f, 2.0f}, {"fftSize", &fftSize_, 256.0f, 4096.0f}};
}

void PitchShiftEffect::OnParameterChanged() { dirty_ = true; }

int PitchShiftEffect::windowFrames() const { return static_cast<int>(fftSize_); }

void PitchShiftEffect::Configure(soundtouch::SoundTouch& st, int rate) const {
  const double seqMs = 1000.0 * fftSize_ / std::max(1, rate);
  st.setPitch(pitch_);
  st.setSetting(SETTING_SEQUENCE_MS, std::max(4, static_cast<int>(std::lround(seqMs))));
  st.setSetting(SETTING_SEEKWINDOW_MS, std::max(2, static_cast<int>(std::lround(seqMs / 3))));
  st.setSetting(SETTING_OVERLAP_MS, std::max(1, static_cast<int>(std::lround(seqMs / 6))));
  // Quick seek and a short anti-alias filter keep six voices far faster than real time; neither is audible
  // on speech.
  st.setSetting(SETTING_USE_QUICKSEEK, 1);
  st.setSetting(SETTING_USE_AA_FILTER, 1);
  st.setSetting(SETTING_AA_FILTER_LENGTH, 32);
}

void PitchShiftEffect::Prepare(int channels, int sampleRate) {
  if (channels == channels_ && sampleRate == rate_ && !dirty_) return;
  if (channels != channels_ || sampleRate != rate_) {
    st_->clear();
    st_->setChannels(static_cast<unsigned>(channels));
    st_->setSampleRate(static_cast<unsigned>(sampleRate));
    channels_ = channels;
    rate_ = sampleRate;
    primed_ = false;
  }
  Configure(*st_, rate_);
  dirty_ = false;
}

void PitchShiftEffect::Reset() {
  st_->clear();
  primed_ = false;
}

void PitchShiftEffect::Process(float* x, int frames, int channels, int sampleRate) {
  if (std::abs(pitch_ - 1.0f) < 1e-4f) {
    if (primed_ || st_->numSamples() > 0) Reset();
    return;
  }
  Prepare(channels, sampleRate);
  st_->putSamples(x, static_cast<unsigned>(frames));
  if (!primed_) {
    // SoundTouch hands out whole sequences; hold back one window plus a block so that the output then
    // flows without gaps.
    if (static_cast<int>(st_->numSamples()) < frames + 2 * windowFrames()) {
      std::fill(x, x + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
      return;
    }
    primed_ = true;
  }
  const int got = static_cast<int>(st_->receiveSamples(x, static_cast<unsigned>(frames)));
  if (got < frames)
    std::fill(x + static_cast<size_t>(got) * static_cast<size_t>(channels),
              x + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
}

void PitchShiftEffect::ProcessOffline(std::vector<float>& data, int channels, int sampleRate) {
  if (std::abs(pitch_ - 1.0f) < 1e-4f || data.empty()) return;
  const size_t frames = data.size() / static_cast<size_t>(channels);
  // A queue of its own, so that offline work never disturbs a live stream.
  soundtouch::SoundTouch st;
  st.setChannels(static_cast<unsigned>(channels));
  st.setSampleRate(static_cast<unsigned>(sampleRate));
  Configure(st, sampleRate);
  // Fed in slices: SoundTouch compacts its queues as it goes, and a whole recording in one piece would
  // make every step move the rest of it.
  constexpr size_t kSlice = 4096;
  std::vector<float> out(data.size(), 0.0f);
  size_t got = 0;
  auto drain = [&] {
    while (got < frames) {
      const unsigned n = st.receiveSamples(out.data() + got * static_cast<size_t>(channels),
                                           static_cast<unsigned>(frames - got));
      if (n == 0) break;
      got += n;
    }
  };
  for (size_t at = 0; at < frames; at += kSlice) {
    st.putSamples(data.data() + at * static_cast<size_t>(channels), static_cast<unsigned>(std::min(kSlice, frames - at)));
    drain();
  }
  st.flush();
  drain();
  data.swap(out);
}

}  // namespace engine
