#pragma once
// Recording from a capture device into a clip of fixed length. The clip fills in real time as the frames
// run; a clip that does not loop stops the recording when it is full, a looping one wraps around.
// Every failure (no device, access refused, a device that disappears) writes one line to the debug log
// and leaves nothing recording; nothing here blocks beyond the explicit WaitForFirstSample.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class Microphone {
 public:
  // Names of the capture devices, the default one first.
  static std::vector<std::string> devices();
  // Lowest and highest rate the device records at; 0 and 0 for a device that does not exist.
  // An empty name means the first device.
  static void GetDeviceCaps(std::string_view device, int& minFreq, int& maxFreq);

  // Starts recording into a new clip of lengthSec seconds at `frequency` (clamped to the device's range),
  // mono. Null when nothing could be started. A device already recording is restarted.
  static AudioClipPtr Start(std::string_view device, bool loop, int lengthSec, int frequency);
  static void End(std::string_view device);
  static bool IsRecording(std::string_view device);
  // Frames written into the clip so far (where the next sample goes); 0 when not recording.
  static int GetPosition(std::string_view device);
  // Blocks for at most maxSeconds of real time until the device has delivered its first sample.
  static bool WaitForFirstSample(std::string_view device, double maxSeconds = 1.0);

  // Engine side: moves captured samples into the clips (once per frame).
  static void Pump();
  static void EndAll();
};

}  // namespace engine
