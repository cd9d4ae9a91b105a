#include "game/minigames/pong/PongMiniGameScript.hpp"

#include <algorithm>

#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

PongMiniGameScript::PongMiniGameScript() {
  rules.ending = Ending::SecondChance;
  rules.replay = ReplayKind::InScene;
  rules.videoEvent = "Pong";
  rules.homeInterstitial = false;
  rules.hudUnderGameOver = true;
}

PongMiniGameScript::~PongMiniGameScript() {
  if (Instance == this) Instance = nullptr;
}

void PongMiniGameScript::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void PongMiniGameScript::Start() {
  playerRB = gameObject()->GetComponent<engine::Rigidbody2D>();
  gameOn = false;
  PlaceFromScreen();
  // Remembered once the paddle stands where the screen puts it, so a run's end brings it back there.
  defaultPlayerPos = transform()->position();
  maxY = defaultPlayerPos.y;
  playerLeftClampX = leftWall->position().x + kPaddleRangeInset;
  playerRightClampX = rightWall->position().x - kPaddleRangeInset;
  for (engine::Transform* b : balls) b->gameObject()->SetActive(false);
  MiniGameFrame::Start();
}

// The walls at the screen's edges, the paddle a fifth of the way up, the spawner just under the top.
void PongMiniGameScript::PlaceFromScreen() {
  engine::Camera* cam = engine::Camera::main();
  const float depth = -cam->transform()->position().z;
  auto at = [&](float vx, float vy) {
    engine::Vector3 p = cam->ViewportToWorldPoint({vx, vy, depth});
    p.z = 0;
    return p;
  };
  leftWall->SetPosition(at(0, 0.5f));
  rightWall->SetPosition(at(1, 0.5f));
  topWall->SetPosition({0, at(0.5f, 1).y, 0});
  const engine::Vector3 paddle = at(0.5f, kPaddleHeightOfScreen);
  transform()->SetPosition(paddle);
  if (playerRB) playerRB->SetPosition(paddle.xy());
  const engine::Vector3 top = at(0.5f, 1);
  ballSpawner->SetPosition({top.x, top.y - kSpawnerBelowTop, 0});
}

void PongMiniGameScript::SetLives(int lives) {
  numberOfLifes = lives;
  ui::SetText(lifes, std::to_string(lives));
}

// ---------------- a run ----------------

void PongMiniGameScript::ResetRun() {
  gameOn = true;
  SetLives(kLives);
  numberOfHits = numberOfBalls = 0;
  numberOfActiveBalls = 0;
  lastFinger_.reset();
  dragging_ = false;
  SpawnBall();
}

void PongMiniGameScript::SpawnBall() {
  if (!gameOn || balls.empty()) return;
  // The next ball of the pool that is not in play: a ball still bouncing is never pulled back to the top.
  const int n = static_cast<int>(balls.size());
  for (int tries = 0; tries < n && balls[static_cast<size_t>(ballIdex)]->gameObject()->activeSelf(); ++tries)
    ballIdex = (ballIdex + 1) % n;
  engine::Transform* ball = balls[static_cast<size_t>(ballIdex)];
  if (ball->gameObject()->activeSelf()) return;  // every ball is in play
  ball->gameObject()->SetActive(true);
  const engine::Vector2 at{engine::Random::Range(playerLeftClampX, playerRightClampX), ballSpawner->position().y};
  auto* rb = ball->gameObject()->GetComponent<engine::Rigidbody2D>();
  ball->SetPosition({at.x, at.y, ball->position().z});
  rb->SetPosition(at);
  rb->SetVelocity({});
  rb->AddForce({engine::Random::Range(-kLaunchSideways, kLaunchSideways), kLaunchDown}, engine::ForceMode2D::Impulse);
  if (!ballSprites.empty())
    if (auto* r = ball->gameObject()->GetComponent<engine::SpriteRenderer>())
      r->sprite = ballSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ballSprites.size())))];
  ++numberOfBalls;
  ballIdex = (ballIdex + 1) % n;
  ++numberOfActiveBalls;
}

void PongMiniGameScript::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!gameOn || c.gameObject()->tag != "Ball") return;
  SetScore(score + 1);
  ++numberOfHits;
  PlayEffect(collisionSound);
  if (numberOfActiveBalls > 0 && numberOfHits / numberOfActiveBalls >= kHitsPerBall) {
    numberOfHits = 0;
    ++numberOfBalls;
    if (numberOfActiveBalls <= kMostBallsForAnExtra) SpawnBall();
  }
}

void PongMiniGameScript::BallLost(engine::GameObject* ball) {
  // Two balls can reach the edge in the same step: the first that ends the run ends it alone.
  if (!gameOn || !ball->activeSelf()) return;
  ball->SetActive(false);
  SetLives(numberOfLifes - 1);
  --numberOfActiveBalls;
  PlayLifeLostSound();
  if (numberOfLifes > 0) SpawnBall();
  else GameOver();
}

void PongMiniGameScript::PlayLifeLostSound() { PlayEffect(lifeLostSound); }

void PongMiniGameScript::DeactivateAllBalls() {
  gameOn = false;
  for (engine::Transform* b : balls) b->gameObject()->SetActive(false);
  numberOfActiveBalls = 0;
  transform()->SetPosition(defaultPlayerPos);
  if (playerRB) playerRB->SetPosition(defaultPlayerPos.xy());
  lastFinger_.reset();
  dragging_ = false;
}

// ---------------- the paddle ----------------

void PongMiniGameScript::GameUpdate() {
  if (!gameOn) return;
  if (engine::Time::timeScale == 0) {
    // Paused: a finger that keeps moving meanwhile must not throw the paddle across on resume.
    lastFinger_.reset();
    return;
  }
  MovePaddle();
}

void PongMiniGameScript::MovePaddle() {
  const engine::Vector2 finger = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    lastFinger_.reset();
    dragging_ = !StepInput::PressIsOnUi();
    paddleTarget_ = playerRB->position();
  }
  if (engine::Input::GetMouseButton(0) && dragging_) {
    if (lastFinger_) {
      engine::Camera* cam = engine::Camera::main();
      const float worldPerPixel = cam->orthographicSize * 2 / static_cast<float>(cam->pixelHeight());
      // The finger's whole movement converts, but only its sideways part can move the paddle: its height is fixed.
      const engine::Vector2 moved = (finger - *lastFinger_) * worldPerPixel;
      paddleTarget_.x = std::clamp(paddleTarget_.x + moved.x, playerLeftClampX, playerRightClampX);
      paddleTarget_.y = maxY;
      playerRB->MovePosition(paddleTarget_);
    }
    lastFinger_ = finger;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    lastFinger_.reset();
    dragging_ = false;
  }
}

// ---------------- the run's end ----------------

void PongMiniGameScript::GameOver() {
  ui::SetActive(exitMenu, false);
  DeactivateAllBalls();
  EndRun();
}

void PongMiniGameScript::RestoreRun() {
  SetLives(kLives);
  gameOn = true;
  SpawnBall();
  SpawnBall();
}

void PongMiniGameScript::Reset() {
  Instance = nullptr;
  numberOfLifes = numberOfActiveBalls = 0;
  playerLeftClampX = playerRightClampX = 0;
}
static engine::ResetOnRestart reset("PongMiniGameScript", PongMiniGameScript::Reset);

}  // namespace petnook
