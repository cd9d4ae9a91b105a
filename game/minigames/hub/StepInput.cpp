/*
 * Latches each frame's press and release once, in CatchUp, and lets the Take methods hand each out
 * a single time, whichever of Update or FixedUpdate runs first in the frame.
 */
#include "game/minigames/hub/StepInput.hpp"

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"

namespace petnook {

bool StepInput::PressIsOnUi() {
  // The event system reads this frame's pointer after the physics steps, so ask it about the point itself.
  return engine::ui::EventSystem::RaycastAt(engine::Input::mousePosition()) != nullptr;
}

bool StepInput::GamePressThisFrame() { return engine::Input::GetMouseButtonDown(0) && !PressIsOnUi(); }

bool StepInput::Held() { return engine::Input::GetMouseButton(0); }

// Without the frame check, a press taken by a step would be latched again by Sample in the same
// frame and handled twice.
void StepInput::CatchUp() {
  const int64_t frame = engine::Time::frameCount();
  if (seenFrame_ == frame) return;
  seenFrame_ = frame;
  press_ = press_ || GamePressThisFrame();
  release_ = release_ || engine::Input::GetMouseButtonUp(0);
}

void StepInput::Sample() { CatchUp(); }

bool StepInput::TakePress() {
  CatchUp();
  const bool p = press_;
  press_ = false;
  return p;
}

bool StepInput::TakeRelease() {
  CatchUp();
  const bool r = release_;
  release_ = false;
  return r;
}

void StepInput::Clear() {
  press_ = release_ = false;
  // Counting this frame as seen keeps its press from being latched after the clear.
  seenFrame_ = engine::Time::frameCount();
}

}  // namespace petnook
