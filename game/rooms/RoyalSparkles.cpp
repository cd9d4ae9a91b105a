#include "game/rooms/RoyalSparkles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

void RoyalSparkles::Start() {
  // The first five children are the sparkles; others (a tap collider) are left alone.
  for (int i = 0; i < std::min(transform()->childCount(), kSparkles); ++i)
    baseScales_.push_back(transform()->GetChild(i)->localScale);
}

void RoyalSparkles::Update() {
  time_ += engine::Time::deltaTime();
  const int n = std::min(transform()->childCount(), static_cast<int>(baseScales_.size()));
  for (int i = 0; i < n; ++i) {
    engine::GameObject* child = transform()->GetChild(i)->gameObject();
    if (child->activeSelf() != shown) child->SetActive(shown);
    if (!shown) continue;
    // Periods of 1.2 to 1.8 s, each child a third of a second behind the one before.
    const float period = 1.2f + 0.15f * static_cast<float>(i);
    const float phase = (time_ - 0.3f * static_cast<float>(i)) / period * 2 * engine::kPi;
    const float s = 0.85f + 0.25f * std::sin(phase);
    child->transform()->localScale = baseScales_[static_cast<size_t>(i)] * s;
    child->transform()->SetLocalEulerAngles({0, 0, time_ * 20.0f + 72.0f * static_cast<float>(i)});
    if (i == 4)
      if (auto* sr = child->GetComponent<engine::SpriteRenderer>()) sr->color.a = 0.5f + 0.5f * std::sin(phase);
  }
}

}  // namespace petnook
