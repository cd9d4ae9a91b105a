#include "game/core/pet/NeckRotScriptNew.hpp"

#include <algorithm>

#include "engine/core/process_reset.hpp"
#include "game/core/S_HungerManager.hpp"

namespace petnook {

engine::Vector3 NeckRotScriptNew::AimPoint(engine::Vector3 p) const {
  // A full pet turns its head away from the food.
  if (S_HungerManager::currentHungerLevel >= 0.95f) return {-p.x, -p.y, p.z};
  return p;
}

float NeckRotScriptNew::TiltFor(engine::Vector3 d) const {
  // Food to the right leans the head's top to the right: a clockwise turn, negative about z.
  return std::clamp(-d.x * tiltPerSideways, -maxTilt, maxTilt);
}

void NeckRotScriptNew::ShowGaze() {
  transform()->localRotation = engine::Quaternion::Euler(0, 0, TiltFor(GazeInParentSpace()));
}

static engine::ResetOnRestart reset("NeckRotScriptNew", NeckRotScriptNew::Reset);

}  // namespace petnook
