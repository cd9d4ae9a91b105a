#pragma once
// Where a panel picture's face lies on the screen: its opaque middle, without the drop shadow the picture
// draws below it, found from the picture's own pixels.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace testing_support {

// A panel picture's face in screen pixels (bottom-left origin), as a player sees the card.
inline engine::Rect FaceOf(engine::GameObject* panel) {
  const engine::Sprite& s = *panel->GetComponent<engine::ui::Image>()->sprite;
  const int w = static_cast<int>(s.rect.width), h = static_cast<int>(s.rect.height);
  auto opaque = [&](int x, int y) {
    return s.texture->GetPixel(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y).a > 0.9f;
  };
  int left = 0, right = 0, bottom = 0, top = 0;
  while (left < w && !opaque(left, h / 2)) ++left;
  while (right < w && !opaque(w - 1 - right, h / 2)) ++right;
  while (bottom < h && !opaque(w / 2, bottom)) ++bottom;
  while (top < h && !opaque(w / 2, h - 1 - top)) ++top;
  auto* rt = engine::ui::RectTransform::Of(panel);
  const engine::Rect r = rt->screenRect();
  const float scale = r.height / rt->rect().height;
  return {r.x + left * scale, r.y + bottom * scale, r.width - (left + right) * scale, r.height - (bottom + top) * scale};
}

}  // namespace testing_support
