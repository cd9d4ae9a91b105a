/*
 * Keeps a shadow at a fixed height under a leg and dims it by the leg's height. Start records the
 * offsets, the resting distance and the colour; LateUpdate does nothing until that has happened
 * with a leg set.
 */
#include "game/core/pet/ShadowScript.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

engine::Vector3 ShadowScript::LegPosition() const {
  const engine::Vector3 world = refLeg->position();
  const engine::Transform* parent = transform()->parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void ShadowScript::Start() {
  if (!rend) rend = GetComponent<engine::SpriteRenderer>();
  if (!refLeg) return;
  const engine::Vector3 own = transform()->localPosition;
  const engine::Vector3 leg = LegPosition();
  Ypos = own.y;
  xOffset = own.x - leg.x;
  zOffset = own.z - leg.z;
  initYDistance = std::fabs(own.y - leg.y);
  if (rend) initColor = rend->color;
  started_ = true;
}

float ShadowScript::FadeFor(float legHeight) const {
  const float distance = std::fabs(Ypos - legHeight);
  if (distance <= 0) return 1;
  // With a resting distance of 0.5, a leg 1.0 away gives 0.5 / 1.0 + 0.2 = 0.7. The added 0.2
  // holds full colour up to 1.25 times the resting distance and is the floor for high jumps.
  return engine::Mathf::Clamp01(initYDistance / distance + 0.2f);
}

void ShadowScript::LateUpdate() {
  if (!started_ || !refLeg) return;
  const engine::Vector3 leg = LegPosition();
  transform()->localPosition = {leg.x + xOffset, Ypos, leg.z + zOffset};
  if (!rend) return;
  const float f = FadeFor(leg.y);
  rend->color = {initColor.r * f, initColor.g * f, initColor.b * f, initColor.a * f};
}

}  // namespace petnook
