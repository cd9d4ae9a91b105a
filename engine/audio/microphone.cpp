/*
 * Keeps a list of running recordings, at most one per device name, each tying a clip to the stream
 * that fills it. Start looks the device up, opens its stream and adds an entry; Pump later drains
 * each stream into its clip and drops the entries that are full or have lost their device. The
 * other calls go through one lookup, so an empty name means the same recording to each of them.
 * The list has no lock, so these calls belong on one thread, and a pointer to an entry is good
 * only until the list changes.
 */
#include "engine/audio/microphone.hpp"

#include <algorithm>
#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
struct Recording {
  std::string device;
  AudioClipPtr clip;
  std::unique_ptr<CaptureStream> stream;
  bool loop = false;
  // Index where the next sample goes. It equals the clip length only when a clip that does not
  // loop is full; a looping one goes back to 0.
  int head = 0;
};

std::vector<Recording>& recordings() {
  static std::vector<Recording> r;
  return r;
}

// A listener that retries after each failure would fill the log with the same line: a failure is said
// once, and again only after something else happened (a recording that started, another failure).
std::string& lastFailure() {
  static std::string text;
  return text;
}
void fail(const std::string& text) {
  if (text == lastFailure()) return;
  lastFailure() = text;
  Debug::Log(text);
}

std::vector<CaptureDeviceInfo> deviceList() {
  CaptureBackend* b = AudioSystem::capture();
  return b ? b->Devices() : std::vector<CaptureDeviceInfo>{};
}

// "" is the first device; false when there is no such device.
bool resolve(std::string_view device, CaptureDeviceInfo& out) {
  auto list = deviceList();
  for (auto& d : list)
    if (device.empty() || d.name == device) {
      out = d;
      return true;
    }
  return false;
}

Recording* find(std::string_view device) {
  CaptureDeviceInfo info;
  std::string name = std::string(device);
  // Entries are stored under real device names, so an empty name is first turned into one. If that
  // device is not recording, a sole running recording on another device still answers to the empty
  // name.
  if (device.empty() && resolve(device, info)) name = info.name;
  for (auto& r : recordings())
    if (r.device == name || (device.empty() && recordings().size() == 1)) return &r;
  return nullptr;
}

void finish(Recording& r) {
  if (r.clip) r.clip->EndCapture();
  r.stream.reset();
}

// Moves what the device captured into the clip; false once the recording is over.
bool pumpOne(Recording& r) {
  AudioClip& clip = *r.clip;
  const int len = clip.samples();
  std::vector<float>& data = clip.mutableData();
  float buf[1024];
  for (;;) {
    // A clip that does not loop asks for no more than is left: with 100000 frames and head at
    // 99500 it reads at most 500.
    const int room = r.loop ? 1024 : std::min(1024, len - r.head);
    if (room <= 0) return false;  // full: a clip that does not loop ends the recording
    const int n = r.stream->Read(buf, room);
    if (n <= 0) break;
    clip.StoreUpTo(r.head + n);  // a wrap stores all of it
    for (int i = 0; i < n; ++i) {
      data[static_cast<size_t>(r.head)] = buf[i];
      if (++r.head == len) {
        if (!r.loop) break;
        // With a length of 48000 and head at 47800, a read of 1024 puts 200 samples at the end and
        // 824 at the start.
        r.head = 0;
      }
    }
    clip.AdvanceCapture(n);
    if (!r.loop && r.head >= len) return false;
  }
  // Checked after the reads, so that samples the stream still hands over reach the clip first.
  if (r.stream->lost()) {
    fail("Microphone: capture device '" + r.device + "' was lost; recording stopped");
    return false;
  }
  return true;
}
}  // namespace

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> out;
  for (auto& d : deviceList()) out.push_back(d.name);
  return out;
}

void Microphone::GetDeviceCaps(std::string_view device, int& minFreq, int& maxFreq) {
  CaptureDeviceInfo info;
  if (!resolve(device, info)) {
    minFreq = maxFreq = 0;
    return;
  }
  minFreq = info.minFrequency;
  maxFreq = info.maxFrequency;
}

AudioClipPtr Microphone::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
  CaptureDeviceInfo info;
  if (!resolve(device, info)) {
    fail(device.empty() ? std::string("Microphone: no capture device")
                        : "Microphone: no capture device named '" + std::string(device) + "'");
    return nullptr;
  }
  if (lengthSec <= 0 || lengthSec > 3600) {
    fail("Microphone: recording length must be 1 to 3600 seconds, not " + std::to_string(lengthSec));
    return nullptr;
  }
  // The resolved name is used so that an empty one ends the recording on the device about to be
  // opened, not one running elsewhere. The old stream is released before the device is opened
  // again.
  End(info.name);
  // The lower bound of 1 keeps the rate positive when a device reports a range of 0. A request for
  // 96000 on a device of 8000 to 48000 gives 48000.
  const int rate = std::clamp(frequency, std::max(1, info.minFrequency), std::max(1, info.maxFrequency));
  std::string error;
  auto stream = AudioSystem::capture()->Open(info.name, rate, error);
  if (!stream) {
    fail("Microphone: cannot record from '" + info.name + "': " + error);
    return nullptr;
  }
  lastFailure().clear();
  const long long frames = static_cast<long long>(lengthSec) * rate;
  Recording r;
  r.device = info.name;
  // A recording of minutes is mostly never filled: its memory is taken as the samples come.
  r.clip = AudioClip::CreateGrowing("Microphone", static_cast<int>(frames), 1, rate);
  r.clip->BeginCapture();
  r.stream = std::move(stream);
  r.loop = loop;
  recordings().push_back(std::move(r));
  return recordings().back().clip;
}

void Microphone::End(std::string_view device) {
  auto& all = recordings();
  for (auto it = all.begin(); it != all.end(); ++it)
    if (&*it == find(device)) {
      finish(*it);
      all.erase(it);
      // The erase invalidates the iterator, so the loop must not go on.
      return;
    }
}

bool Microphone::IsRecording(std::string_view device) { return find(device) != nullptr; }

int Microphone::GetPosition(std::string_view device) {
  Recording* r = find(device);
  return r ? r->head : 0;
}

bool Microphone::WaitForFirstSample(std::string_view device, double maxSeconds) {
  Recording* r = find(device);
  if (!r) return false;
  if (r->head > 0) return true;
  if (!r->stream->WaitForData(maxSeconds)) {
    fail("Microphone: '" + r->device + "' delivered nothing within " + std::to_string(maxSeconds) + " s");
    return false;
  }
  Pump();
  // Pump may have erased or shifted entries, so the old pointer is no longer usable.
  r = find(device);
  return r && r->head > 0;
}

void Microphone::Pump() {
  auto& all = recordings();
  for (size_t i = 0; i < all.size();) {
    if (pumpOne(all[i])) {
      ++i;
    } else {
      finish(all[i]);
      // The next entry slides into slot i, so i stays where it is.
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Microphone::EndAll() {
  for (auto& r : recordings()) finish(r);
  recordings().clear();
  lastFailure().clear();
}

}  // namespace engine
