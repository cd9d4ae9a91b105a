#pragma once
// RIFF/WAVE reading and writing: PCM 8, 16, 24 and 32 bit and 32-bit float, any channel count.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved, -1..1
  // How the file stored them (filled by reading): 8, 16, 24 or 32 bits, integer PCM or float.
  int bitsPerSample = 0;
  bool isFloat = false;
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// The channels averaged into one.
std::vector<float> MixToMono(const WavData& wav);

// False (with a reason in `error`) when the file is missing or not a WAV we understand.
bool ReadWav(const std::string& path, WavData& out, std::string* error = nullptr);
bool DecodeWav(const std::vector<uint8_t>& bytes, WavData& out, std::string* error = nullptr);
// Writes 16-bit PCM (what the game ships) or 32-bit float.
bool WriteWav(const std::string& path, const WavData& data, bool asFloat = false);

// Writes 16-bit PCM as it comes, for recordings of unknown length. The header's sizes are brought up to
// date after every Append, so the file is a valid WAV at any moment, also when the process is killed.
class WavStreamWriter {
 public:
  WavStreamWriter(const std::string& path, int channels, int sampleRate);
  ~WavStreamWriter();
  WavStreamWriter(const WavStreamWriter&) = delete;
  WavStreamWriter& operator=(const WavStreamWriter&) = delete;

  bool ok() const { return file_ != nullptr; }
  int channels() const { return channels_; }
  int sampleRate() const { return rate_; }
  int64_t framesWritten() const { return frames_; }
  // `frames` interleaved frames, -1..1 (clipped).
  void Append(const float* interleaved, int frames);

 private:
  void PatchSizes();
  std::FILE* file_ = nullptr;
  int channels_, rate_;
  int64_t frames_ = 0;
  std::vector<uint8_t> scratch_;
};

}  // namespace engine
