/*
 * Swings a hint along a cosine between its resting place and a far point, timed from its latest
 * enabling.
 */
#include "game/tutorial/HintBob.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook {

void HintBob::OnEnable() {
  auto* rt = engine::ui::RectTransform::Of(gameObject());
  if (!rt) return;
  // Taken once, since a hand hidden mid-swing would otherwise come back with a shifted resting
  // place.
  if (!placed_) rest_ = rt->anchoredPosition;
  placed_ = true;
  rt->anchoredPosition = rest_;
  since_ = engine::Time::time();
}

void HintBob::Update() {
  auto* rt = engine::ui::RectTransform::Of(gameObject());
  if (!rt || !placed_ || period <= 0) return;
  const double phase = (engine::Time::time() - since_) / period;
  // Phase 0 gives 0, 0.5 gives 1.
  const float along = 0.5f - 0.5f * static_cast<float>(std::cos(phase * 2 * 3.14159265358979));
  rt->anchoredPosition = {rest_.x + way.x * along, rest_.y - way.y * along};
}

}  // namespace petnook
