#pragma once
// Boots the engine headless for a test: in-memory settings store, a set wall clock, the recording host,
// scripted input and a fixed frame time. Advances frames or seconds and can simulate the end of the
// process and a new start on the same store.
#include <functional>
#include <string>

#include "engine/core/host_bridge.hpp"
#include "engine/core/math.hpp"

namespace testing_support {

struct HarnessOptions {
  std::string storeName = "harness";   // memory store; the same name survives Restart()
  int64_t nowUtcMicros = 946684800LL * 1'000'000;  // 2000-01-01 00:00:00 UTC
  int utcOffsetMinutes = 0;
  float frameTime = 1.0f / 60.0f;
  uint64_t seed = 1;
  bool editorHost = false;  // the development environment instead of the recording host
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  // The recording host installed at boot (null with editorHost).
  engine::RecordingHost* host() const { return host_; }
  const HarnessOptions& options() const { return options_; }

  void Frames(int n = 1);
  // Runs whole frames until at least `seconds` of unscaled time passed.
  void Seconds(double seconds);
  // Runs frames until the predicate holds; false when `maxSeconds` ran out first.
  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds = 30);

  // Pointer in screen pixels with a top-left origin, as a screenshot reads.
  void Press(engine::Vector2 topLeftPixels);
  void Move(engine::Vector2 topLeftPixels);
  void Release();
  void Tap(engine::Vector2 topLeftPixels);  // press, one frame, release, one frame
  void Back();                               // back key for one frame
  void Deliver(const std::string& object, const std::string& method, const std::string& text);

  // The process ends (scenes torn down, statics reset) and starts again on the same store and clock.
  // graceful = true saves the store first, as quitting does; false is a crash: unflushed writes are lost.
  void Restart(bool graceful = false);

 private:
  void Boot();
  HarnessOptions options_;
  engine::RecordingHost* host_ = nullptr;
  engine::Vector2 lastPointer_{};
};

}  // namespace testing_support
