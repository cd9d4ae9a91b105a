/*
 * Drives one scale-and-alpha animation from a single age counter, which restarts on each enable,
 * and deactivates its own object at the end.
 */
#include "game/bathing/WaterSplash.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

void WaterSplash::Awake() { sprite_ = GetComponent<engine::SpriteRenderer>(); }

void WaterSplash::OnEnable() {
  age_ = 0;
  transform()->localScale = {0.6f, 0.6f, 1};
  if (sprite_) sprite_->color.a = 1;
}

void WaterSplash::Update() {
  age_ += engine::Time::deltaTime();
  const float grown = engine::Mathf::Clamp01(age_ / burst);
  const float s = 0.6f + 0.4f * grown;
  transform()->localScale = {s, s, 1};
  // With the default times this stays 0 until 0.5 s and reaches 1 at 1.1 s.
  const float fading = engine::Mathf::Clamp01((age_ - burst - linger) / fade);
  if (sprite_) sprite_->color.a = 1 - fading;
  if (fading >= 1) gameObject()->SetActive(false);
}

}  // namespace petnook
