/*
 * Walks the holder's children from front to back after each frame's updates and counts only active
 * cards, so the stack closes up by itself when the mixer hides or reorders them.
 */
#include "game/kitchen/RecipeCardStack.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook {

void RecipeCardStack::LateUpdate() {
  auto* holder = transform();
  int depth = 0;
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    auto* card = engine::ui::RectTransform::Of(holder->GetChild(i));
    if (!card || !card->gameObject()->activeSelf()) continue;
    // With the default values, depth 2 gives a height of 44 and a scale of 0.9; depth 5 is treated
    // as 3, giving 66 and 0.85.
    const float d = static_cast<float>(std::min(depth, deepestShown));
    card->anchoredPosition = {0, d * peek};
    const float s = 1 - d * shrink;
    card->localScale = {s, s, 1};
    ++depth;
  }
}

}  // namespace petnook
