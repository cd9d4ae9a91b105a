#pragma once
// The pointer for games that act on it in physics steps (FixedUpdate): a frame can go by without a step (at
// 60 frames a second, one in six does at the 0.02 s step), and a press or release in such a frame must not be
// lost. Call Sample() once a frame in Update; read Take...() in the steps. Presses that land on a UI control
// (a pause button) are not the game's.
#include <cstdint>

namespace petnook {

class StepInput {
 public:
  // In Update: keeps this frame's press and release for the next step if no step saw them.
  void Sample();
  // In FixedUpdate: a press or release not yet handled (this frame's, or one kept from a frame without a step).
  bool TakePress();
  bool TakeRelease();
  // The pointer is down now (as of this frame's input).
  static bool Held();
  // Whether this frame's press began over a UI control.
  static bool PressIsOnUi();
  // A press of this frame that is the game's (not on a UI control).
  static bool GamePressThisFrame();
  void Clear();

 private:
  void CatchUp();
  bool press_ = false, release_ = false;
  int64_t seenFrame_ = -1;  // the frame whose input has been taken into press_ / release_
};

}  // namespace petnook
