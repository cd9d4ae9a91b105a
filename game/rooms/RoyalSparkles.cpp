#include "game/rooms/RoyalSparkles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

void RoyalSparkles::CaptureRestScales() {
  // The first five children are the sparkles; others (a tap collider) are left alone.
  restScales_.clear();
  for (int i = 0; i < std::min(transform()->childCount(), kSparkles); ++i)
    restScales_.push_back(transform()->GetChild(i)->localScale);
}

void RoyalSparkles::SetRoyal(bool royal) {
  royal_ = royal;
  SetEnabled(royal);
  const int n = std::min(transform()->childCount(), static_cast<int>(restScales_.size()));
  for (int i = 0; i < n; ++i)
    transform()->GetChild(i)->localScale = royal ? restScales_[static_cast<size_t>(i)] : engine::Vector3{0, 0, 0};
}

void RoyalSparkles::Update() {
  time_ += engine::Time::deltaTime();
  const int n = std::min(transform()->childCount(), static_cast<int>(restScales_.size()));
  for (int i = 0; i < n; ++i) {
    engine::Transform* child = transform()->GetChild(i);
    // Periods of 1.2 to 1.8 s, each child a third of a second behind the one before.
    const float period = 1.2f + 0.15f * static_cast<float>(i);
    const float phase = (time_ - 0.3f * static_cast<float>(i)) / period * 2 * engine::kPi;
    const float s = 0.85f + 0.25f * std::sin(phase);
    child->localScale = restScales_[static_cast<size_t>(i)] * s;
    child->SetLocalEulerAngles({0, 0, time_ * 20.0f + 72.0f * static_cast<float>(i)});
    if (i == 4)
      if (auto* sr = child->gameObject()->GetComponent<engine::SpriteRenderer>()) sr->color.a = 0.5f + 0.5f * std::sin(phase);
  }
}

}  // namespace petnook
