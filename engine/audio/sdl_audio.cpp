/*
 * Connects the game thread to SDL's audio device threads through one ring per open device. For
 * output, the game asks how many frames are wanted and writes them into the ring, and SDL's
 * callback takes them out; for capture, the callback fills the ring and the game reads it. A
 * shared count of users starts SDL's audio subsystem for the first and stops it after the last. On
 * both sides the ring is sized before the device is unpaused, and the device is closed before the
 * ring is destroyed.
 */
#include "engine/audio/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/spsc_ring.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// The audio subsystem is shared by output and capture; the last user shuts it down.
int g_sdlAudioUsers = 0;

bool acquireSdlAudio(std::string& error) {
  // SDL is started only on the step from 0 to 1. A failure leaves the count alone, so it must not
  // be paired with a release, and a later call tries again.
  if (g_sdlAudioUsers == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  ++g_sdlAudioUsers;
  return true;
}

void releaseSdlAudio() {
  if (g_sdlAudioUsers > 0 && --g_sdlAudioUsers == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string driverName() {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "none";
}
}  // namespace

// ---------------------------------------------------------------- output

struct SdlOutput::Impl {
  SDL_AudioDeviceID device = 0;
  int rate = 44100;
  int period = 512;
  SpscFloatRing ring;

  static void Callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Impl*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    const size_t n = static_cast<size_t>(len) / sizeof(float);
    const size_t got = self->ring.Read(out, n);
    std::fill(out + got, out + n, 0.0f);  // an underrun is heard as a gap, never as old samples
  }
};

SdlOutput::SdlOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<SdlOutput> SdlOutput::Open(int sampleRate, std::string& error) {
  if (!acquireSdlAudio(error)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->ring.Resize(static_cast<size_t>(sampleRate));  // half a second of stereo
  SDL_AudioSpec want{}, have{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Impl::Callback;
  // SDL keeps this raw address for the callback. Moving the unique_ptr into the SdlOutput later
  // does not move the Impl, so the address stays valid.
  want.userdata = impl.get();
  // Only the rate may differ from the request, so the callback can rely on stereo floats, while
  // the rate has to be taken from `have`.
  impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (impl->device == 0) {
    error = SDL_GetError();
    releaseSdlAudio();
    return nullptr;
  }
  impl->rate = have.freq;
  impl->period = have.samples;
  // A resize must not meet a running callback. SDL opens devices paused, so this has to come
  // before the unpause below.
  if (have.freq != sampleRate) impl->ring.Resize(static_cast<size_t>(have.freq));
  SDL_PauseAudioDevice(impl->device, 0);
  return std::unique_ptr<SdlOutput>(new SdlOutput(std::move(impl)));
}

SdlOutput::~SdlOutput() {
  // Closing the device ends the callbacks, which use the ring inside impl_; impl_ itself is
  // destroyed only after this body.
  SDL_CloseAudioDevice(impl_->device);
  releaseSdlAudio();
}

int SdlOutput::sampleRate() const { return impl_->rate; }

std::string SdlOutput::description() const {
  return "SDL " + driverName() + " " + std::to_string(impl_->rate) + " Hz";
}

// At 44100 Hz, with a period of 512 and a game frame of 1/60 s, the target is 1024 + 1102 = 2126
// frames; with 1500 queued the result is 626. A game frame of a whole second would give 67174, so
// the target is capped at the 22050 frames the ring holds.
int SdlOutput::FramesWanted(double frameSeconds) {
  // Keep two device periods plus one and a half game frames queued: enough to ride out an uneven
  // frame, short enough that a tap is heard within a frame or two.
  const int target = std::min(static_cast<int>(impl_->ring.capacity() / 2),
                              2 * impl_->period + static_cast<int>(1.5 * frameSeconds * impl_->rate));
  const int queued = static_cast<int>(impl_->ring.readable() / 2);
  return std::max(0, target - queued);
}

// One frame is two floats. Frames beyond the free space of the ring are dropped, and the caller is
// not told.
void SdlOutput::Write(const float* stereo, int frames) { impl_->ring.Write(stereo, static_cast<size_t>(frames) * 2); }

// SDL reports a disconnected device as stopped; a paused one has a status of its own.
bool SdlOutput::lost() const { return SDL_GetAudioDeviceStatus(impl_->device) == SDL_AUDIO_STOPPED; }

// ---------------------------------------------------------------- capture

namespace {
class SdlCaptureStream : public CaptureStream {
 public:
  // Room for four seconds of mono samples, which is how long the game thread can go without
  // reading before any are dropped.
  SdlCaptureStream(int rate) { ring_.Resize(static_cast<size_t>(rate) * 4); }
  ~SdlCaptureStream() override {
    // The callback writes into ring_, so the device has to close before the members go. An id of 0
    // means that no device was opened.
    if (device_) SDL_CloseAudioDevice(device_);
  }

  bool Open(const std::string& name, int rate, std::string& error) {
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlCaptureStream::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts whatever the hardware gives to exactly this format.
    device_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &want, &have, 0);
    if (device_ == 0) {
      error = SDL_GetError();
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  int Read(float* mono, int maxFrames) override {
    return static_cast<int>(ring_.Read(mono, static_cast<size_t>(std::max(0, maxFrames))));
  }

  bool lost() const override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

  bool WaitForData(double maxSeconds) override {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // The ring is tested first, so samples already queued count even when the device is lost or
    // maxSeconds is 0. The callback signals nobody, hence the short sleeps between tests.
    while (ring_.readable() == 0) {
      if (lost() || std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  static void Callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlCaptureStream*>(user);
    // When the game thread falls behind by seconds, the newest samples are the ones dropped.
    self->ring_.Write(reinterpret_cast<const float*>(stream), static_cast<size_t>(len) / sizeof(float));
  }

  SDL_AudioDeviceID device_ = 0;
  SpscFloatRing ring_;
};
}  // namespace

SdlCapture::SdlCapture() {
  std::string error;
  ready_ = acquireSdlAudio(error);
  if (!ready_) Debug::Log("Microphone: audio capture is not available (" + error + ")");
}

SdlCapture::~SdlCapture() {
  if (ready_) releaseSdlAudio();
}

std::vector<CaptureDeviceInfo> SdlCapture::Devices() {
  std::vector<CaptureDeviceInfo> out;
  if (!ready_) return out;
  // SDL may return a negative count when it cannot list the devices; the loop then does not run
  // and the list stays empty.
  const int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.push_back({name, 8000, 48000});  // SDL resamples
  return out;
}

std::unique_ptr<CaptureStream> SdlCapture::Open(const std::string& device, int frequency, std::string& error) {
  if (!ready_) {
    error = "audio capture is not available";
    return nullptr;
  }
  // The stream takes no share of its own in the audio subsystem: it relies on this SdlCapture to
  // keep SDL audio running.
  auto s = std::make_unique<SdlCaptureStream>(frequency);
  if (!s->Open(device, frequency, error)) return nullptr;
  return s;
}

}  // namespace engine
