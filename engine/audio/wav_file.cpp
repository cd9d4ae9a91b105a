/*
 * Converts WAV bytes to interleaved float samples and back. Decoding walks the chunks, notes where
 * the format fields and sample bytes lie, and converts after the walk, so the order of those two
 * chunks does not matter. Writing takes two routes that share one header builder: a complete
 * recording is assembled in memory and written in one go, while the stream writer starts with a
 * header for zero samples and rewrites its two size fields after each block it appends.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// The top byte is widened to unsigned before the shift because a value of 128 or more moved up by
// 24 would not fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Returns false in every case, so a caller can store the reason and leave in one statement; a null
// `error` just drops the text.
bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}
// Low byte first, as RIFF demands whatever the machine's own byte order: 0x12345678 goes out as 78
// 56 34 12.
void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
// Clamping comes before scaling, since a sample beyond full scale would otherwise wrap round to
// the opposite sign when narrowed. Both ends are symmetric: 1.0 gives 32767 and -1.0 gives -32767,
// so -32768 is not produced.
uint16_t pcm16(float s) {
  return static_cast<uint16_t>(static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
}
// The 44-byte header of a plain WAV with `dataBytes` of samples.
void putHeader(std::vector<uint8_t>& v, int channels, int rate, bool asFloat, uint32_t dataBytes) {
  const uint16_t bits = asFloat ? 32 : 16;
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte prefix: 44 header bytes less 8 make the 36.
  put32(v, 36 + dataBytes);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(v, 16);
  put16(v, asFloat ? 3 : 1);
  put16(v, static_cast<uint16_t>(channels));
  put32(v, static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
  put32(v, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(v, static_cast<uint16_t>(channels * bits / 8));
  put16(v, bits);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  put32(v, dataBytes);
}
}  // namespace

bool DecodeWav(const std::vector<uint8_t>& b, WavData& out, std::string* error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return fail(error, "not a RIFF/WAVE file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // Eight bytes must remain for a chunk's id and size; a shorter tail ends the walk.
  for (size_t pos = 12; pos + 8 <= b.size();) {
    const uint8_t* chunk = b.data() + pos;
    size_t size = le32(chunk + 4);
    const size_t bodyStart = pos + 8;
    // Streams written by pipes leave the size at 0xFFFFFFFF; take what is there.
    size = std::min(size, b.size() - bodyStart);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = le16(chunk + 8);
      channels = le16(chunk + 10);
      rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
      if (format == 0xFFFE && size >= 40) format = le16(chunk + 32);  // WAVE_FORMAT_EXTENSIBLE sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + bodyStart;
      dataSize = size;
    }
    // Chunks start on even offsets, so an odd body is followed by a pad byte: a 5-byte body
    // starting at 20 puts the next chunk at 26. Without this, every later id would be read one
    // byte off.
    pos = bodyStart + size + (size & 1);
  }
  if (!data) return fail(error, "no data chunk");
  if (channels <= 0 || rate <= 0) return fail(error, "no valid fmt chunk");
  const bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
    return fail(error, "unsupported sample format");
  const int bytes = bits / 8;
  // The divisions round down to whole frames, dropping a cut-off tail. With 11 bytes of 16-bit
  // stereo: 11 / 2 = 5 samples, 5 / 2 = 2 frames, times 2 = 4 samples.
  const size_t count = dataSize / static_cast<size_t>(bytes) / static_cast<size_t>(channels) * static_cast<size_t>(channels);
  // `out` is first touched here, after the checks, so a rejected file leaves the caller's data as
  // it was.
  out.channels = channels;
  out.sampleRate = rate;
  out.bitsPerSample = bits;
  out.isFloat = isFloat;
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * static_cast<size_t>(bytes);
    float v = 0;
    if (isFloat) {
      uint32_t u = le32(p);
      std::memcpy(&v, &u, 4);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0 and 255 becomes 127 /
      // 128, about 0.992.
      v = (static_cast<int>(p[0]) - 128) / 128.0f;
    } else if (bits == 16) {
      v = static_cast<int16_t>(le16(p)) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes are placed at the top of the word so that the shift back down by 8 copies
      // the sign bit. Bytes 00 00 80 become 0x80000000, then -8388608, which scales to -1.0.
      int32_t s = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      v = static_cast<float>(s) / 8388608.0f;
    } else {
      v = static_cast<float>(static_cast<int32_t>(le32(p))) / 2147483648.0f;
    }
    out.samples[i] = v;
  }
  return true;
}

// With zero channels frames() is 0, so the loop, and with it the division by the channel count,
// does not run.
std::vector<float> MixToMono(const WavData& wav) {
  std::vector<float> mono(static_cast<size_t>(wav.frames()));
  for (size_t f = 0; f < mono.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < wav.channels; ++c) sum += wav.samples[f * static_cast<size_t>(wav.channels) + static_cast<size_t>(c)];
    mono[f] = sum / static_cast<float>(wav.channels);
  }
  return mono;
}

bool ReadWav(const std::string& path, WavData& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(error, "file not found");
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeWav(bytes, out, error);
}

bool WriteWav(const std::string& path, const WavData& d, bool asFloat) {
  const uint16_t bits = asFloat ? 32 : 16;
  const uint32_t dataBytes = static_cast<uint32_t>(d.samples.size() * (bits / 8));
  std::vector<uint8_t> v;
  v.reserve(44 + dataBytes);
  putHeader(v, d.channels, d.sampleRate, asFloat, dataBytes);
  for (float s : d.samples) {
    if (asFloat) {
      // The float's bit pattern is copied unchanged, so float files keep values outside -1..1;
      // only the 16-bit path clips.
      uint32_t u;
      std::memcpy(&u, &s, 4);
      put32(v, u);
    } else {
      put16(v, pcm16(s));
    }
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
  return static_cast<bool>(out);
}

// Channel count and rate are raised to at least 1. If the file cannot be opened `file_` stays
// null, ok() reports false and Append does nothing.
WavStreamWriter::WavStreamWriter(const std::string& path, int channels, int sampleRate)
    : channels_(std::max(1, channels)), rate_(std::max(1, sampleRate)) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return;
  std::vector<uint8_t> header;
  putHeader(header, channels_, rate_, false, 0);
  std::fwrite(header.data(), 1, header.size(), file_);
  std::fflush(file_);
}

WavStreamWriter::~WavStreamWriter() {
  if (file_) std::fclose(file_);
}

void WavStreamWriter::Append(const float* x, int frames) {
  if (!file_ || frames <= 0) return;
  const size_t n = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
  // clear() keeps the capacity, so blocks of similar size reuse the same memory.
  scratch_.clear();
  scratch_.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) put16(scratch_, pcm16(x[i]));
  std::fwrite(scratch_.data(), 1, scratch_.size(), file_);
  // The count must grow before PatchSizes, which derives both sizes from it.
  frames_ += frames;
  PatchSizes();
}

void WavStreamWriter::PatchSizes() {
  // A WAV cannot say more than 4 GiB; past that the sizes stay at their largest (readers take what is there).
  const uint64_t data = std::min<uint64_t>(static_cast<uint64_t>(frames_) * static_cast<uint64_t>(channels_) * 2,
                                           0xFFFFFFFFull - 36);
  std::vector<uint8_t> riff, size;
  // The cap on `data` leaves room for the 36, so at the limit this sum is exactly 0xFFFFFFFF and
  // does not wrap.
  put32(riff, static_cast<uint32_t>(36 + data));
  put32(size, static_cast<uint32_t>(data));
  // The write position is remembered and restored, because the next Append writes wherever the
  // file stands. Offsets 4 and 40 are the RIFF and data sizes in the 44-byte header.
  const long end = std::ftell(file_);
  std::fseek(file_, 4, SEEK_SET);
  std::fwrite(riff.data(), 1, 4, file_);
  std::fseek(file_, 40, SEEK_SET);
  std::fwrite(size.data(), 1, 4, file_);
  std::fseek(file_, end, SEEK_SET);
  std::fflush(file_);
}

}  // namespace engine
