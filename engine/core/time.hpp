#pragma once
// The game clock (scaled and unscaled frame time, fixed physics step) and the wall clock.
#include <chrono>
#include <cstdint>

namespace engine {

class Time {
 public:
  static float timeScale;            // 0 freezes game time; real-time waits still run
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are clipped so physics can't spiral

  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static double time() { return time_; }                  // scaled seconds since start
  static double unscaledTime() { return unscaledTime_; }  // unscaled seconds since start
  static double realtimeSinceStartup() { return unscaledTime_; }
  static int64_t frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixed_; }

  // Engine side: one frame of `unscaledSeconds` of real time.
  // `paused`: the app is behind something else; game time stands still, real time goes on.
  static void BeginFrame(float unscaledSeconds, bool paused = false);
  static void SetInFixedStep(bool v) { inFixed_ = v; }
  static void Reset();

 private:
  static float delta_, unscaledDelta_;
  static double time_, unscaledTime_;
  static int64_t frameCount_;
  static bool inFixed_;
};

// Wall-clock time as microseconds since the Unix epoch (UTC) and a local offset from UTC in minutes.
// In real mode it follows the system clock; tests and the scenario runner set it, and it then moves
// with the engine's unscaled time plus any manual moves.
class WallClock {
 public:
  static int64_t UtcMicros();
  static int64_t LocalMicros() { return UtcMicros() + static_cast<int64_t>(UtcOffsetMinutes()) * 60'000'000; }
  static int UtcOffsetMinutes();

  static void UseSystemClock();
  static void Set(int64_t utcMicros, int utcOffsetMinutes);
  static void MoveMinutes(double minutes);
  static void MoveMicros(int64_t micros);
  static bool IsSet();
};

}  // namespace engine
