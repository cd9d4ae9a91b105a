/*
 * Runs the shot cycle, with `gameOn` and `played` deciding when input and contacts count. ResetRun
 * lays the opening balls and opens the controls a second later. GameUpdate turns a drag into one
 * impulse; contacts then arrive through TouchedBall and TouchedWall until BallReachedBottom puts
 * the ball back and raises the pool. A ball over the line leads through BallCrossedLine and
 * GameOver to DelayGameOver two seconds later.
 */
#include "game/minigames/droptheball/DropTheBallMain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/droptheball/UpMovingBalls.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/shell/AdManager.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

DropTheBallMain::DropTheBallMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::InScene;
  rules.videoEvent = "DropTheBall";
  rules.offerWhenOnlyGems = true;
  Expose("EnableControls", &DropTheBallMain::EnableControls);
  Expose("DelayGameOver", &DropTheBallMain::DelayGameOver);
}

DropTheBallMain::~DropTheBallMain() {
  // Another instance's Awake may already have taken the pointer over, so it is cleared only if it
  // is still this one.
  if (Instance == this) Instance = nullptr;
}

void DropTheBallMain::Awake() {
  s_gameOverX = gameOverX;
  usedPositions.clear();
  Instance = this;
  MiniGameFrame::Awake();
  gameOn = false;
  for (UpMovingBalls* b : balls) b->DeactivateBall();
  // ResetBallPosition relies on this body and on the start position read next, so both must be set
  // before a run is reset.
  ballBody_ = ball->gameObject()->GetComponent<engine::Rigidbody2D>();
  ballStartPos = ball->position();
  ballBody_->SetGravityScale(0);
  ui::SetActive(gameOverX->gameObject(), false);
  ui::SetActive(drag->gameObject(), false);
}

// ---------------- a run ----------------

void DropTheBallMain::ResetRun() {
  // Calls left from the run before would open the controls too early, or clear the balls and end
  // the new run.
  CancelInvoke("EnableControls");
  CancelInvoke("DelayGameOver");
  gameOn = false;
  aiming_ = false;
  ballsCtrl = 0;
  ResetBallPosition();
  DeactiateBalls();
  UpMovingBalls* last = nullptr;
  // Every column gets one ball, raised 1 to 3 steps; Range leaves out its upper bound, hence the +
  // 1.
  for (engine::Transform* column : startPositions) {
    UpMovingBalls& b = NextPoolBall();
    b.Init(column->position().x);
    for (int steps = engine::Random::Range(1, kMaxBatch + 1); steps > 0; --steps) b.MoveBallUp();
    last = &b;
  }
  // The others keep the picture they had.
  if (last && engine::Random::Range(0, 100) < kGemPercentAtStart) last->GetComponent<engine::SpriteRenderer>()->sprite = gemSprite;
  Invoke("EnableControls", kControlsDelay);
}

void DropTheBallMain::EnableControls() { gameOn = true; }

void DropTheBallMain::ResetBallPosition() {
  ui::SetActive(arrow->gameObject(), true);
  arrow->localRotation = engine::Quaternion::identity();
  ballBody_->SetGravityScale(0);
  ballBody_->SetVelocity({});
  ballBody_->SetAngularVelocity(0);
  ballBody_->SetPosition(ballStartPos.xy());
  ballBody_->SetRotation(0);
  // The body took only x and y; writing the transform as well brings back z.
  ball->SetPosition(ballStartPos);
  played = false;
}

// Hands the pool out as a ring, without checking that a ball is free: the pool must not be empty,
// and if it is too small, a ball still in play is taken again.
UpMovingBalls& DropTheBallMain::NextPoolBall() {
  if (ballsCtrl >= static_cast<int>(balls.size())) ballsCtrl = 0;
  return *balls[static_cast<size_t>(ballsCtrl++)];
}

// Draws again until the column is unused, so it returns only while one is free; GenerateBalls
// ensures that by clearing the list and capping the batch.
int DropTheBallMain::DrawFreeColumn() {
  const int columns = static_cast<int>(startPositions.size());
  for (;;) {
    const int c = engine::Random::Range(0, columns);
    if (std::find(usedPositions.begin(), usedPositions.end(), c) == usedPositions.end()) {
      usedPositions.push_back(c);
      return c;
    }
  }
}

void DropTheBallMain::GenerateBalls() {
  usedPositions.clear();
  // With two columns, a draw of 3 becomes 2.
  const int n = std::min(engine::Random::Range(1, kMaxBatch + 1), static_cast<int>(startPositions.size()));
  UpMovingBalls* last = nullptr;
  for (int i = 0; i < n; ++i) {
    const int column = DrawFreeColumn();
    UpMovingBalls& b = NextPoolBall();
    b.Init(startPositions[static_cast<size_t>(column)]->position().x);
    // A pool ball keeps its last picture, so one that was a gem must be made plain again.
    b.GetComponent<engine::SpriteRenderer>()->sprite = ballSprite;
    last = &b;
  }
  if (last && engine::Random::Range(0, 100) < kGemPercentPerBatch) last->GetComponent<engine::SpriteRenderer>()->sprite = gemSprite;
  // The new balls are in the pool too, so they take this step along with the old ones.
  for (UpMovingBalls* b : balls) b->MoveBallUp();
}

void DropTheBallMain::DeactiateBalls() {
  // BallCrossedLine hangs this mark on a numbered ball; it must come off before that ball is
  // hidden and reused.
  gameOverX->SetParent(nullptr, false);
  ui::SetActive(gameOverX->gameObject(), false);
  for (UpMovingBalls* b : balls) {
    b->transform()->SetParent(ballParent, false);
    b->DeactivateBall();
  }
}

int DropTheBallMain::ShownBalls() const {
  int n = 0;
  for (const UpMovingBalls* b : balls) n += b->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// ---------------- aiming and shooting ----------------

engine::Vector3 DropTheBallMain::FingerInWorld() const {
  const engine::Camera* cam = engine::Camera::main();
  const engine::Vector2 p = engine::Input::mousePosition();
  engine::Vector3 w = cam ? cam->ScreenToWorldPoint({p.x, p.y, 10}) : engine::Vector3{};
  w.z = 0;
  return w;
}

void DropTheBallMain::TurnArrow() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vector3 at = cam->WorldToScreenPoint(arrow->position());
  const engine::Vector2 finger = engine::Input::mousePosition();
  // The angle runs from the finger to the arrow, less 90 because the arrow's rest pose is
  // vertical. A finger straight below gives 90 - 90 = 0; one level with it on the right gives 180
  // - 90 = 90.
  const float degrees = std::atan2(at.y - finger.y, at.x - finger.x) * engine::kRad2Deg - 90;
  arrow->localRotation = engine::Quaternion::Euler(0, 0, degrees);
}

void DropTheBallMain::GameUpdate() {
  // The pause panel drops an aim in progress: letting go over the panel is no shot.
  if (!gameOn || played || ui::IsShown(exitMenu)) {
    aiming_ = false;
    ui::SetActive(drag->gameObject(), false);
    return;
  }
  // Only a press made while a shot can be made aims; one on the pause button is not the game's.
  if (engine::Input::GetMouseButtonDown(0) && !StepInput::PressIsOnUi()) aiming_ = true;
  if (!aiming_) return;
  const bool lifted = engine::Input::GetMouseButtonUp(0);
  // The frame of the lift is included, so the shot uses the finger's final position.
  if (engine::Input::GetMouseButton(0) || lifted) {
    drag->SetPosition(FingerInWorld());
    ui::SetActive(drag->gameObject(), !lifted);
    TurnArrow();
  }
  if (!lifted) return;
  aiming_ = false;
  // Normalizing makes each shot equally strong, however long the drag.
  const engine::Vector2 direction = (drag->position() - ball->position()).xy().normalized();
  // Lifted on the ball itself: there is no way to shoot it, so it stays ready.
  if (direction == engine::Vector2{}) return;
  ui::SetActive(arrow->gameObject(), false);
  ballBody_->AddForce(direction * kShotImpulse, engine::ForceMode2D::Impulse);
  played = true;
}

// ---------------- the ball among the balls ----------------

void DropTheBallMain::TouchedBall(UpMovingBalls& touched) {
  ballBody_->SetGravityScale(1);
  // True means the ball still has touches left and stays; otherwise it goes and pays out below.
  const bool left = touched.TakeTouch();
  if (collisionEffect) {
    collisionEffect->transform()->SetPosition(touched.transform()->position());
    collisionEffect->Emit(kTouchBurst);
  }
  PlayCollisonSound();
  if (left) return;
  // Read before the ball is deactivated, while its picture is sure to be the one that was hit.
  const bool gem = touched.showsGem();
  touched.DeactivateBall();
  if (gem) AddOneGem();
  else AddScrore();
}

void DropTheBallMain::TouchedWall() {
  ballBody_->SetGravityScale(1);
  PlayCollisonSound();
}

void DropTheBallMain::BallReachedBottom() {
  // ResetBallPosition clears `played`, so a second report of the same landing cannot bring another
  // batch.
  if (!played) return;
  ResetBallPosition();
  GenerateBalls();
}

void DropTheBallMain::AddScrore() {
  SetScore(score + 1);
  PlayEffect(pointWon);
}

void DropTheBallMain::AddOneGem() {
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondWon);
}

void DropTheBallMain::PlayCollisonSound() { PlayEffect(collisionSound); }

// ---------------- the run's end ----------------

void DropTheBallMain::BallCrossedLine(UpMovingBalls& crossed) {
  if (!gameOn) return;  // balls crossing in the same step end the run once
  s_gameOverX->SetParent(crossed.transform(), false);
  s_gameOverX->localPosition = {0, 0, 0};
  ui::SetActive(s_gameOverX->gameObject(), true);
  GameOver();
}

void DropTheBallMain::GameOver() {
  AdManager::CheckIfVideoAvailable();
  // Stops aiming and further line crossings during the delay before the run closes.
  gameOn = false;
  PlayEffect(gameOverSound);
  CancelInvoke("DelayGameOver");
  Invoke("DelayGameOver", kGameOverDelay);
}

void DropTheBallMain::DelayGameOver() {
  DeactiateBalls();
  // GameOver has already checked for a video and played the sound, so EndRun is told to do
  // neither.
  EndRun(/*askForVideo=*/false, /*playSound=*/false);
}

MiniGameStatus DropTheBallMain::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  // Reads 0 during the opening delay, while a shot is under way and after the run is lost.
  s.extra["shotReady"] = gameOn && !played ? 1 : 0;
  s.extra["balls"] = ShownBalls();
  return s;
}

void DropTheBallMain::Reset() {
  Instance = nullptr;
  s_gameOverX = nullptr;
}
// The statics outlive any one instance, so a restart clears them through this registration.
static engine::ResetOnRestart reset("DropTheBallMain", DropTheBallMain::Reset);

}  // namespace petnook
