#pragma once
// A numbered ball of drop the ball: its number, shown as a picture over it, is the touches it still takes.
// Rising balls stand still between steps, so they are scenery the pet's ball bounces off.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

class UpMovingBalls : public engine::Component, public engine::Collision2DListener {
 public:
  engine::SpriteRenderer* livesDisplay = nullptr;  // its number (child 0)
  int lives = 0;

  // A new ball in the column at `x`, with a number from 1 to 6, at the bottom.
  void Init(float x);
  void MoveBallUp();
  void DeactivateBall();
  // Takes one touch; false when the ball is used up.
  bool TakeTouch();
  bool showsGem() const;
  void SetLives(int n);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace petnook
