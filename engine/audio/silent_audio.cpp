/*
 * Stands in for audio hardware by working out from engine time how many samples are due. The
 * outputs turn frame times into whole frames, and one of them passes what it gets to a WAV writer.
 * On the capture side, the backend holds each device in shared ownership with the streams opened
 * on it, so feeding or removing a device takes effect in a running stream. A stream computes its
 * samples only when it is read, from the time since opening and the count already delivered.
 */
#include "engine/audio/silent_audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_file.hpp"
#include "engine/core/time.hpp"

namespace engine {

int SilentOutput::FramesWanted(double frameSeconds) {
  // The fraction of a frame is carried over so that the pace does not drift. At 44100 Hz and 1/64
  // s per call, 689.0625 frames are due: 15 calls return 689 and the 16th returns 690. A negative
  // frame time counts as 0.
  owed_ += std::max(0.0, frameSeconds) * rate_;
  const int n = static_cast<int>(owed_);
  owed_ -= n;
  return n;
}

WavFileOutput::WavFileOutput(std::shared_ptr<WavStreamWriter> writer)
    : SilentOutput(writer ? writer->sampleRate() : 44100), writer_(std::move(writer)) {}

void WavFileOutput::Write(const float* stereo, int frames) {
  if (writer_) writer_->Append(stereo, frames);
}

TestMicrophone TestMicrophone::FromWav(const std::string& path, std::string name) {
  TestMicrophone m;
  m.name = std::move(name);
  WavData w;
  // On failure the microphone keeps its name and has no samples, so it can still be opened and
  // delivers silence.
  if (!ReadWav(path, w)) return m;
  m.sampleRate = w.sampleRate;
  m.samples = MixToMono(w);
  return m;
}

struct FileMicrophoneBackend::Device {
  TestMicrophone spec;
  bool present = true;
};

namespace {
class FileStream : public CaptureStream {
 public:
  FileStream(std::shared_ptr<const void> keep, const TestMicrophone& spec, const bool* present, int frequency)
      : keep_(std::move(keep)), spec_(spec), present_(present), rate_(frequency), opened_(Time::unscaledTime()) {}

  // The added period makes the first samples due at once: 0.01 s at 44100 Hz gives 441 frames
  // right after opening.
  double elapsed() const { return Time::unscaledTime() - opened_ + spec_.periodSeconds; }

  bool lost() const override {
    if (!*present_) return true;
    return spec_.vanishAfterSeconds >= 0 && Time::unscaledTime() - opened_ >= spec_.vanishAfterSeconds;
  }

  int Read(float* out, int maxFrames) override {
    if (lost()) return 0;
    // The small term keeps a product that rounding left just below a whole number from losing a
    // frame.
    const int64_t due = static_cast<int64_t>(std::floor(elapsed() * rate_ + 1e-6));
    const int n = static_cast<int>(std::clamp<int64_t>(due - delivered_, 0, maxFrames));
    const double step = static_cast<double>(spec_.sampleRate) / rate_;
    // Sample j of the stream sounds at engine time opened - period + j / rate.
    const double first = spec_.startAt ? (opened_ - spec_.periodSeconds - *spec_.startAt) * spec_.sampleRate : 0.0;
    // The position is worked out from the total delivered, not summed up step by step, so rounding
    // errors do not pile up. An input that starts after the opening gives negative positions,
    // which read as silence.
    for (int i = 0; i < n; ++i) out[i] = InputAt(first + static_cast<double>(delivered_ + i) * step);
    delivered_ += n;
    return n;
  }

  // Returns at once instead of waiting, because the due samples depend on engine time and not on
  // real time.
  bool WaitForData(double) override { return !lost() && elapsed() * rate_ >= 1.0; }

 private:
  // The input at a fractional sample position: silence before it starts and after its end (unless it loops).
  float InputAt(double pos) const {
    const size_t len = spec_.samples.size();
    if (len == 0 || pos < 0 || (!spec_.loopInput && pos >= static_cast<double>(len))) return 0;
    pos = std::fmod(pos, static_cast<double>(len));
    const size_t a = static_cast<size_t>(pos);
    // The last sample blends into the first when looping and into itself otherwise. With samples 0
    // and 1, position 1.5 gives 0.5 in a loop and 1 without one.
    const size_t b = a + 1 < len ? a + 1 : (spec_.loopInput ? 0 : a);
    const float fr = static_cast<float>(pos - static_cast<double>(a));
    return spec_.samples[a] + (spec_.samples[b] - spec_.samples[a]) * fr;
  }

  // Keeps the Device alive after Remove has dropped it from the backend; spec_ and present_ point
  // into that same object.
  std::shared_ptr<const void> keep_;
  const TestMicrophone& spec_;
  const bool* present_;
  int rate_;
  double opened_;
  int64_t delivered_ = 0;
};
}  // namespace

FileMicrophoneBackend::FileMicrophoneBackend(std::vector<TestMicrophone> devices) {
  for (auto& d : devices) Add(std::move(d));
}

FileMicrophoneBackend::~FileMicrophoneBackend() = default;

void FileMicrophoneBackend::Add(TestMicrophone device) {
  auto d = std::make_shared<Device>();
  d->spec = std::move(device);
  devices_.push_back(std::move(d));
}

void FileMicrophoneBackend::Remove(const std::string& name) {
  for (auto it = devices_.begin(); it != devices_.end(); ++it)
    if ((*it)->spec.name == name) {
      (*it)->present = false;
      // The flag is cleared before this erase, which destroys the Device when no stream shares it.
      devices_.erase(it);
      return;
    }
}

bool FileMicrophoneBackend::Feed(const std::string& name, std::vector<float> mono, int sampleRate, double startAt) {
  for (auto& d : devices_) {
    if (d->spec.name != name) continue;
    d->spec.samples = std::move(mono);
    // A rate of at least 1 keeps the read position moving forward.
    d->spec.sampleRate = std::max(1, sampleRate);
    d->spec.startAt = startAt;
    return true;
  }
  return false;
}

std::vector<CaptureDeviceInfo> FileMicrophoneBackend::Devices() {
  std::vector<CaptureDeviceInfo> out;
  for (auto& d : devices_) out.push_back({d->spec.name, d->spec.minFrequency, d->spec.maxFrequency});
  return out;
}

std::unique_ptr<CaptureStream> FileMicrophoneBackend::Open(const std::string& device, int frequency,
                                                           std::string& error) {
  for (auto& d : devices_) {
    if (d->spec.name != device) continue;
    if (d->spec.denyAccess) {
      error = "permission to record audio was denied";
      return nullptr;
    }
    return std::make_unique<FileStream>(d, d->spec, &d->present, frequency);
  }
  error = "no such device";
  return nullptr;
}

}  // namespace engine
