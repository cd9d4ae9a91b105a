#pragma once
// RIFF/WAVE reading and writing: PCM 8, 16, 24 and 32 bit and 32-bit float, any channel count.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, -1..1
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// False (with a reason in `error`) when the file is missing or not a WAV we understand.
bool ReadWav(const std::string& path, WavData& out, std::string* error = nullptr);
bool DecodeWav(const std::vector<uint8_t>& bytes, WavData& out, std::string* error = nullptr);
// Writes 16-bit PCM (what the game ships) or 32-bit float.
bool WriteWav(const std::string& path, const WavData& data, bool asFloat = false);

}  // namespace engine
