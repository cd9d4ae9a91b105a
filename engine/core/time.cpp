/*
 * Advances the engine's clocks once per frame in BeginFrame and offers a wall clock that follows
 * either the system or, once set, the engine's unscaled time. The set clock stores only a base and
 * the moment it was set, and works out the rest when read.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <ctime>

namespace engine {

float Time::timeScale = 1.0f;
float Time::delta_ = 0, Time::unscaledDelta_ = 0;
double Time::time_ = 0, Time::unscaledTime_ = 0;
int64_t Time::frameCount_ = 0;
bool Time::inFixed_ = false;

void Time::BeginFrame(float unscaledSeconds, bool paused) {
  unscaledDelta_ = std::max(0.0f, unscaledSeconds);
  // Clipped before scaling: a frame of 0.5 s at time scale 2 adds 2/3 s of game time, while
  // unscaled time gets the full 0.5 s.
  delta_ = paused ? 0.0f : std::min(unscaledDelta_, maximumDeltaTime) * std::max(0.0f, timeScale);
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;
  ++frameCount_;
}

void Time::Reset() {
  timeScale = 1.0f;
  delta_ = unscaledDelta_ = 0;
  time_ = unscaledTime_ = 0;
  frameCount_ = 0;
  inFixed_ = false;
}

namespace {
struct ClockState {
  bool set = false;
  int64_t baseUtc = 0;       // the set time
  double baseUnscaled = 0;   // engine time when it was set
  int offsetMinutes = 0;
};
ClockState& clock() {
  static ClockState c;
  return c;
}
int systemOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC, so 7200 gives 120.
  return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

int64_t WallClock::UtcMicros() {
  auto& c = clock();
  if (!c.set) {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  // Set at engine time 100 and read at 102.5, the clock shows its base plus 2,500,000
  // microseconds.
  return c.baseUtc + static_cast<int64_t>((Time::unscaledTime() - c.baseUnscaled) * 1e6);
}

int WallClock::UtcOffsetMinutes() { return clock().set ? clock().offsetMinutes : systemOffsetMinutes(); }

void WallClock::UseSystemClock() { clock() = ClockState{}; }

void WallClock::Set(int64_t utcMicros, int utcOffsetMinutes) {
  auto& c = clock();
  c.set = true;
  c.baseUtc = utcMicros;
  c.baseUnscaled = Time::unscaledTime();
  c.offsetMinutes = utcOffsetMinutes;
}

void WallClock::MoveMinutes(double minutes) { MoveMicros(static_cast<int64_t>(minutes * 60e6)); }

void WallClock::MoveMicros(int64_t micros) {
  auto& c = clock();
  // A clock that follows the system is first pinned to its present reading; from then on it runs
  // on engine time until UseSystemClock.
  if (!c.set) Set(UtcMicros(), UtcOffsetMinutes());
  c.baseUtc += micros;
}

bool WallClock::IsSet() { return clock().set; }

}  // namespace engine
