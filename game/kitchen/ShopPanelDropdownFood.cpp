/*
 * Pulls the picture to its parent's centre within one second of accumulated frame time, then
 * whitens the parent's image and destroys its own object.
 */
#include "game/kitchen/ShopPanelDropdownFood.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook {

// Positions here are anchored positions: the offset from the cart place's centre.
void ShopPanelDropdownFood::Start() {
  auto* rt = engine::ui::RectTransform::Of(gameObject());
  midPosition = {0, rt ? rt->anchoredPosition.y : 0, 0};
}

void ShopPanelDropdownFood::Update() {
  auto* rt = engine::ui::RectTransform::Of(gameObject());
  if (finished || !rt) return;
  time += engine::Time::deltaTime();
  const float t = engine::Mathf::Clamp01(time);
  // The blend starts from the current position, so the pull compounds: at t = 0.5, an x of 40 with
  // control x 0 becomes 10.
  const engine::Vector2 p0 = rt->anchoredPosition, p1{midPosition.x, midPosition.y}, p2{0, 0};
  rt->anchoredPosition = p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t);
  // At t = 1 only p2 has weight, so y is 0 and this passes.
  if (rt->anchoredPosition.y < kLandedHeight) {
    finished = true;
    if (auto* place = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<engine::ui::Image>() : nullptr)
      place->color = engine::Color::white();
    engine::Destroy(gameObject());
  }
}

}  // namespace petnook
