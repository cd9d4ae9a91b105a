/*
 * Recomputes a UI rectangle's screen place from a world object's position every frame, in
 * LateUpdate so that movement made in Update is already included; without camera, rectangle or
 * target it stays put.
 */
#include "game/kitchen/FollowWorldPoint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kitchen/UiPlacing.hpp"

namespace petnook {

void FollowWorldPoint::LateUpdate() { Follow(); }

void FollowWorldPoint::Follow() {
  engine::Camera* cam = engine::Camera::main();
  auto* rt = engine::ui::RectTransform::Of(gameObject());
  if (!cam || !rt || !target) return;
  const engine::Vector3 s = cam->WorldToScreenPoint(target->transform()->position());
  kitchen_ui::PlaceOnScreen(rt, {s.x, s.y});
}

}  // namespace petnook
