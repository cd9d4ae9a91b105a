/*
 * Runs one numbered ball: it gets a random number at the bottom, climbs one fixed step per
 * MoveBallUp call and is parked inactive by DeactivateBall. Crossing the top line and being hit by
 * "Ball" are handed to DropTheBallMain::Instance, while TakeTouch and SetLives keep the count and
 * its picture together.
 */
#include "game/minigames/droptheball/UpMovingBalls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"

namespace petnook {

void UpMovingBalls::SetLives(int n) {
  lives = n;
  const DropTheBallMain* game = DropTheBallMain::Instance;
  // numberSprites is indexed by the number itself, so at 0 or beyond the list the previous picture
  // stays.
  if (livesDisplay && game && n > 0 && n < static_cast<int>(game->numberSprites.size()))
    livesDisplay->sprite = game->numberSprites[static_cast<size_t>(n)];
}

void UpMovingBalls::Init(float x) {
  SetLives(engine::Random::Range(1, DropTheBallMain::kMaxNumber + 1));
  transform()->localPosition = {x, DropTheBallMain::kNewBallY, 0};
  gameObject()->SetActive(true);
}

void UpMovingBalls::MoveBallUp() {
  if (!gameObject()->activeSelf()) return;
  transform()->localPosition.y += DropTheBallMain::kRiseStep;
  if (transform()->localPosition.y > DropTheBallMain::kTopLine && DropTheBallMain::Instance)
    DropTheBallMain::Instance->BallCrossedLine(*this);
}

void UpMovingBalls::DeactivateBall() {
  gameObject()->SetActive(false);
  transform()->localPosition = DropTheBallMain::kParked;
}

bool UpMovingBalls::TakeTouch() {
  SetLives(lives - 1);
  return lives > 0;
}

bool UpMovingBalls::showsGem() const {
  const auto* r = GetComponent<engine::SpriteRenderer>();
  const DropTheBallMain* game = DropTheBallMain::Instance;
  // The null test on the sprite keeps a blank renderer from matching an unset gemSprite.
  return r && game && r->sprite && r->sprite == game->gemSprite;
}

void UpMovingBalls::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject()->name != "Ball" || !gameObject()->activeSelf()) return;
  if (DropTheBallMain::Instance) DropTheBallMain::Instance->TouchedBall(*this);
}

}  // namespace petnook
