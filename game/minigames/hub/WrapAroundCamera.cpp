/*
 * Moves each item vertically by whole spans until it lies within half a span of the band's centre.
 */
#include "game/minigames/hub/WrapAroundCamera.hpp"

namespace petnook {

void WrapAroundCamera::LateUpdate() {
  // A zero span would make the loops below endless.
  if (span <= 0) return;
  const float camY = transform()->position().y - centreBelow;
  for (engine::Transform* t : items) {
    engine::Vector3 p = t->position();
    while (p.y < camY - span / 2) p.y += span;
    while (p.y > camY + span / 2) p.y -= span;
    t->SetPosition(p);
  }
}

}  // namespace petnook
