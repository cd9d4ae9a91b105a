#pragma once
// Effects that a mixer group runs over its mix. Each processes interleaved float frames in place and keeps
// its own state between calls (delay lines, filter memories, the pitch shifter's queue).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioEffect {
 public:
  explicit AudioEffect(std::string name) : name_(std::move(name)) {}
  virtual ~AudioEffect() = default;
  AudioEffect(const AudioEffect&) = delete;
  AudioEffect& operator=(const AudioEffect&) = delete;

  const std::string& name() const { return name_; }
  bool bypass = false;

  // Streams `frames` frames through the effect. A change of channel count or rate re-prepares it.
  virtual void Process(float* interleaved, int frames, int channels, int sampleRate) = 0;
  // Forgets all history (the next sound starts clean).
  virtual void Reset() {}
  // Processes a whole recording at once and keeps its length. Effects with latency override this to
  // line the output up with the input.
  virtual void ProcessOffline(std::vector<float>& data, int channels, int sampleRate);

  // Named parameters, so a mixer can expose them. False for a name the effect does not have.
  virtual bool SetParameter(std::string_view param, float value);
  virtual bool GetParameter(std::string_view param, float& value) const;

 protected:
  struct Param {
    std::string_view name;
    float* value;
    float min, max;
  };
  // Subclasses list their parameters here; SetParameter clamps to the range and calls OnParameterChanged.
  virtual std::vector<Param> Params() { return {}; }
  virtual void OnParameterChanged() {}

 private:
  std::string name_;
};

}  // namespace engine
