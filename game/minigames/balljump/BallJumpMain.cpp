/*
 * Runs a round from the camera's object. Waking measures the shaft's edges, places the walls and
 * records the start positions that a new run restores. A press kicks the ball at once, while the
 * slower work of setting a camera target, moving walls and counting obstacles waits for a full set
 * of presses; the camera then glides to its target over later frames. The ball reports wall hits
 * and the end of the run back through the static Instance.
 */
#include "game/minigames/balljump/BallJumpMain.hpp"

#include <cmath>

#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/balljump/BallJumpPlayer.hpp"
#include "game/minigames/hub/StepInput.hpp"

namespace petnook {

BallJumpMain::BallJumpMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::Reload;
  rules.homeClearsReplay = rules.endClearsReplay = true;
  // The flag is static, so it outlives this controller when the scene is loaded again.
  replay = &replayFlag;
}

BallJumpMain::~BallJumpMain() {
  // Cleared only if it still points here, so a newer controller that has already woken keeps its
  // place.
  if (Instance == this) Instance = nullptr;
}

float BallJumpMain::ObstacleScaleFor(float aspect) {
  // A band is used instead of equality: 768 by 1024 (0.75) gives 1, while 1080 by 1920 (0.5625)
  // gives 0.75.
  return aspect >= 0.73f && aspect <= 0.77f ? 1.0f : kNarrowObstacleScale;
}

void BallJumpMain::Awake() {
  engine::Time::timeScale = 1;
  Instance = this;
  ball_ = player->gameObject()->GetComponent<BallJumpPlayer>();
  engine::Camera* cam = gameObject()->GetComponent<engine::Camera>();
  // A camera at z = -10 gives a depth of 10, the distance to the plane z = 0 where the walls
  // stand.
  const float depth = -transform()->position().z;
  leftX = cam->ViewportToWorldPoint({0, 0.5f, depth}).x;
  rightX = cam->ViewportToWorldPoint({1, 0.5f, depth}).x;
  PlaceWalls();
  obstacleScale = ObstacleScaleFor(cam->aspect());
  if (firstObstacle) firstObstacle->transform()->localScale = {obstacleScale, obstacleScale, obstacleScale};
  MiniGameFrame::Awake();
  playerStartPos = player->position();
  gameOn = false;
  camStartPos = transform()->position();
}

void BallJumpMain::PlaceWalls() {
  for (int i = 0; i < kWallPieces; ++i) {
    const float y = kWallSpacing * static_cast<float>(i);
    leftWalls[static_cast<size_t>(i)]->SetPosition({leftX, y, 0});
    rightWalls[static_cast<size_t>(i)]->SetPosition({rightX, y, 0});
  }
  // The pieces now stand at 0, 20 and 40, so index 0 is the lowest, next to move, and index 2 the
  // highest. Both wall lists need at least three entries.
  nextWallIndex = 0;
  previousWallIndex = kWallPieces - 1;
}

// ---------------- a run ----------------

void BallJumpMain::ResetRun() {
  gameOn = true;
  ball_->StartGame();
  PlaceWalls();
  flagPosY = kFirstWallMove;
  currentObstacle = firstObstacle;
  player->SetPosition(playerStartPos);
  if (ball_->thisRb) ball_->thisRb->SetPosition(playerStartPos.xy());
  transform()->SetPosition(camStartPos);
  targetY = 0;
  moveCam = false;
  clickCtrl = 0;
}

void BallJumpMain::GameUpdate() {
  if (!gameOn) return;
  if (StepInput::GamePressThisFrame()) {
    ball_->Kick();
    PlayEffect(tapSound);
    if (++clickCtrl == kTapsPerStep) {
      clickCtrl = 0;
      Step();
    }
  }
  if (moveCam) {
    engine::Vector3 cam = transform()->position();
    // The step is capped by the distance left: with 0.05 to go and a frame of 0.02 s, it is 0.05
    // and not 0.1, so the camera does not overshoot.
    const float y = cam.y + std::min(targetY - cam.y, engine::Time::deltaTime() * kCameraSpeed);
    transform()->SetPosition({0, y, cam.z});
    if (y >= targetY) moveCam = false;
  }
}

void BallJumpMain::Step() {
  const float ballY = player->position().y;
  // Returning here skips the wall and obstacle checks too. A step at ball height 4 sets the target
  // to 7, so the next one does nothing until the ball is above 7.
  if (targetY >= ballY) return;  // the camera only ever climbs
  moveCam = true;
  targetY = ballY + kCameraAboveBall;
  if (static_cast<float>(std::lround(ballY)) > flagPosY) MoveWallPieceUp();
  CountObstacle();
}

// Puts the lowest pair on top of the highest: from 0, 20, 40 piece 0 goes to 60, piece 1 becomes
// the next to move, and the threshold rises from 30 to 50.
void BallJumpMain::MoveWallPieceUp() {
  const size_t next = static_cast<size_t>(nextWallIndex), previous = static_cast<size_t>(previousWallIndex);
  for (std::vector<engine::Transform*>* side : {&leftWalls, &rightWalls}) {
    engine::Transform* piece = (*side)[next];
    piece->SetPosition({piece->position().x, (*side)[previous]->position().y + kWallSpacing, piece->position().z});
  }
  flagPosY += kWallSpacing;
  previousWallIndex = nextWallIndex;
  nextWallIndex = (nextWallIndex + 1) % kWallPieces;
}

void BallJumpMain::CountObstacle() {
  engine::GameObject* obstacle = currentObstacle.get();
  if (!obstacle) return;
  // Height is rounded first: for an obstacle at 10, a ball at 15.4 rounds to 15 and does not
  // count, while 15.6 rounds to 16 and does.
  const float ballY = static_cast<float>(std::lround(player->position().y));
  if (ballY <= obstacle->transform()->position().y + kPassedAbove) return;
  goToDestroy = obstacle;
  BallJumpPlayer::sideForceMultiplier += kSideForcePerObstacle;
  SetScore(score + 1);
  PlayEffect(pointSound);
  // Removal is delayed, but currentObstacle is replaced or cleared below at once, so the same
  // obstacle cannot score twice.
  engine::Destroy(obstacle, kObstacleRemoval);
  if (obstacles.empty()) {
    currentObstacle = nullptr;
    return;
  }
  const auto& make = obstacles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(obstacles.size())))];
  engine::GameObject* next = engine::Instantiate(make);
  next->transform()->SetPosition({0, transform()->position().y + kNextObstacleAbove, 0});
  next->transform()->localScale = {obstacleScale, obstacleScale, obstacleScale};
  currentObstacle = next;
}

void BallJumpMain::PlayWallHitSound() { PlayEffect(wallHitSound); }

void BallJumpMain::Reset() {
  Instance = nullptr;
  replayFlag = false;
  obstacleScale = 1;
}
static engine::ResetOnRestart reset("BallJumpMain", BallJumpMain::Reset);

}  // namespace petnook
