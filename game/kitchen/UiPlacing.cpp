/*
 * Turns screen pixels into anchored positions through the inverse of the parent's transform;
 * without a rectangle, a parent or an invertible transform nothing moves.
 */
#include "game/kitchen/UiPlacing.hpp"

#include "engine/render/camera.hpp"

namespace petnook::kitchen_ui {
using engine::Vector2;

void MoveOnScreen(engine::ui::RectTransform* rt, Vector2 screenDelta) {
  engine::ui::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  engine::ui::Affine2 inv;
  if (!parent || !engine::ui::TryInvert(parent->localToScreen(), &inv)) return;
  rt->anchoredPosition += inv.ApplyVector(screenDelta);
}

Vector2 PivotOnScreen(const engine::ui::RectTransform* rt) { return rt ? rt->localToScreen().Apply({0, 0}) : Vector2{}; }

// A pivot at (100, 50) sent to (130, 40) is moved by (30, -10).
void PlaceOnScreen(engine::ui::RectTransform* rt, Vector2 screen) { MoveOnScreen(rt, screen - PivotOnScreen(rt)); }

engine::Vector3 WorldPointOf(const engine::ui::RectTransform* rt) {
  engine::Camera* cam = engine::Camera::main();
  // The zero vector returned here looks the same as a real point at the origin.
  if (!rt || !cam) return {};
  const Vector2 s = rt->screenCenter();
  return cam->ScreenToWorldPoint({s.x, s.y, 0});
}

}  // namespace petnook::kitchen_ui
