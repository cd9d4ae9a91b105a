#include "game/core/pet/EyeRotScript.hpp"

#include <algorithm>

#include "engine/core/process_reset.hpp"

namespace petnook {

engine::Vector2 EyeRotScript::PupilOffsetFor(engine::Vector3 d) const {
  return {std::clamp(d.x * pupilTravel.x, -maxPupilOffset.x, maxPupilOffset.x),
          std::clamp(d.y * pupilTravel.y, -maxPupilOffset.y, maxPupilOffset.y)};
}

void EyeRotScript::ShowGaze() {
  if (!pupil) return;
  // The pupil lives in the eye's space; the gaze is turned into it through the eye's own rotation.
  const engine::Vector3 local = transform()->rotation().Inverse() * (gaze * engine::Vector3{0, 0, 1});
  const engine::Vector2 o = PupilOffsetFor(local);
  pupil->localPosition = {o.x, o.y, pupil->localPosition.z};
}

static engine::ResetOnRestart reset("EyeRotScript", EyeRotScript::Reset);

}  // namespace petnook
