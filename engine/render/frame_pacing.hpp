#pragma once
// How often the window draws. The game's frames keep their cadence (one every 1/60 s of real time, each
// with its real length as game time, drawn or not), so meters, waits and sequences see the same clock at
// any drawing rate; the pacing only decides which frames are drawn:
//   - every frame while something the player drives moves: input within the last second or a pointer
//     held (a drag), particles or trails alive, something on screen moving fast (a wheel spin, a popup
//     flying in), or a request to keep full rate (a mini-game while it plays);
//   - the idle rate otherwise, when only idle animation runs (the pet breathing);
//   - nothing while the window is hidden or minimised; the game still ticks.
//
//   engine::FramePacing::KeepFullRate(0.5f);       // a short burst a component knows of
//   root->AddComponent<engine::FullFrameRate>();   // full rate while this object is active
#include "engine/core/component.hpp"

namespace engine {

class FramePacing {
 public:
  static constexpr double kFullInterval = 1.0 / 60.0;  // the game's frame cadence
  static constexpr double kIdleInterval = 1.0 / 20.0;  // between drawn frames of idle animation
  static constexpr double kInputGrace = 1.0;           // full rate after the last input (a tap's reaction)
  static constexpr double kMotionGrace = 0.3;          // full rate after the last fast motion seen
  // Frame pixels per second above which something on screen counts as moving, not idling.
  static constexpr float kFastMotion = 240.0f;

  // ---- what a component or scene asks for ----
  // Full rate for at least this many seconds of real time from now.
  static void KeepFullRate(double seconds = kMotionGrace);
  // Full rate until as many releases as holds (FullFrameRate does this for its object).
  static void HoldFullRate();
  static void ReleaseFullRate();

  // ---- the window loop ----
  // Input arrived (the window calls it for every pointer, key and text event).
  static void NoteInput(double now);
  // Whether the frame starting now is drawn. `pointerHeld`: a press is in progress.
  static bool ShouldDraw(double now, bool visible, bool pointerHeld);
  // A frame was drawn at `now`; `motion` is the farthest anything on screen moved since the last drawn
  // frame, in frame pixels; `changed`: something appeared or went (the next frame is drawn too).
  static void NoteDrawn(double now, float motion, bool changed);
  // The window was shown again or its contents were lost: the next frame is drawn whatever the rate.
  static void RequestRedraw();
  // Whether the rate is full at `now` (for statistics and tests).
  static bool fullRate(double now, bool pointerHeld);
  static void Reset();
};

// Keeps the window at full rate while its object is active: one line for a scene whose whole play moves.
class FullFrameRate : public Component {
 public:
  void OnEnable() override { FramePacing::HoldFullRate(); }
  void OnDisable() override { FramePacing::ReleaseFullRate(); }
};

}  // namespace engine
