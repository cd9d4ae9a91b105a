/*
 * Gives effects their default offline run and name-based parameter access, both built on what
 * subclasses supply through Process and Params.
 */
#include "engine/audio/audio_effect.hpp"

#include <algorithm>

namespace engine {

void AudioEffect::ProcessOffline(std::vector<float>& data, int channels, int sampleRate) {
  // Clears earlier history so it cannot leak into this recording.
  Reset();
  constexpr int kBlock = 1024;
  const int frames = static_cast<int>(data.size()) / channels;
  for (int at = 0; at < frames; at += kBlock)
    Process(data.data() + static_cast<size_t>(at) * static_cast<size_t>(channels), std::min(kBlock, frames - at),
            channels, sampleRate);
}

bool AudioEffect::SetParameter(std::string_view param, float value) {
  for (auto& p : Params())
    if (p.name == param) {
      *p.value = std::clamp(value, p.min, p.max);
      // Runs after the clamped value is stored, so an override sees the new setting.
      OnParameterChanged();
      return true;
    }
  return false;
}

bool AudioEffect::GetParameter(std::string_view param, float& value) const {
  // Params() is non-const because it hands out writable pointers; here they are only read.
  for (auto& p : const_cast<AudioEffect*>(this)->Params())
    if (p.name == param) {
      value = *p.value;
      return true;
    }
  return false;
}

}  // namespace engine
