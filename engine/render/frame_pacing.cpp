#include "engine/render/frame_pacing.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/process_reset.hpp"

namespace engine {
namespace {
constexpr double kNever = -std::numeric_limits<double>::infinity();

struct State {
  double fullUntil = kNever;  // requests and input keep full rate until then
  int holds = 0;
  double lastDrawn = kNever;
  bool redraw = true;  // the first frame is always drawn
  double requested = 0;  // seconds of KeepFullRate not yet placed on the clock
};
State& st() {
  static State s;
  return s;
}
}  // namespace

void FramePacing::KeepFullRate(double seconds) {
  // Components run inside a frame and know no wall clock: the request is placed on the clock by the
  // window's next decision.
  st().requested = std::max(st().requested, std::max(0.0, seconds));
}

void FramePacing::HoldFullRate() { ++st().holds; }
void FramePacing::ReleaseFullRate() { st().holds = std::max(0, st().holds - 1); }

void FramePacing::NoteInput(double now) { st().fullUntil = std::max(st().fullUntil, now + kInputGrace); }

void FramePacing::RequestRedraw() { st().redraw = true; }

bool FramePacing::fullRate(double now, bool pointerHeld) {
  auto& s = st();
  if (s.requested > 0) {
    s.fullUntil = std::max(s.fullUntil, now + s.requested);
    s.requested = 0;
  }
  return pointerHeld || s.holds > 0 || now < s.fullUntil;
}

bool FramePacing::ShouldDraw(double now, bool visible, bool pointerHeld) {
  auto& s = st();
  const bool full = fullRate(now, pointerHeld);
  if (!visible) return false;
  if (s.redraw || full) return true;
  // A little early rather than a whole game frame late: frames start on a 1/60 s cadence.
  return now - s.lastDrawn >= kIdleInterval - kFullInterval * 0.5;
}

void FramePacing::NoteDrawn(double now, float motion, bool changed) {
  auto& s = st();
  const double since = s.lastDrawn == kNever ? kFullInterval : std::max(kFullInterval, now - s.lastDrawn);
  s.lastDrawn = now;
  // Something that appeared is shown again next frame, in case it moves; it alone is no reason for full rate.
  s.redraw = changed;
  if (motion / since > kFastMotion) s.fullUntil = std::max(s.fullUntil, now + kMotionGrace);
}

void FramePacing::Reset() { st() = State{}; }

static ResetOnRestart reset("FramePacing", FramePacing::Reset);

}  // namespace engine
