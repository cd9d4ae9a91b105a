/*
 * Referees the two cannons and the climb. The static currentActiveCannon names the one that may
 * fire; a catch by the other scores, swaps the roles and moves the old shooter higher, while a
 * catch by the same one loses the ball. The cannons read gameOn here before accepting a drag, and
 * CannonScript::isBallThrown, cleared here after a catch, allows the next shot. The camera follows
 * the ball upwards, and the walls are checked against its height at each catch.
 */
#include "game/minigames/ballshoot/BallShootMain.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/ballshoot/CannonScript.hpp"
#include "game/minigames/ballshoot/CannonballScript.hpp"

namespace petnook {

BallShootMain::BallShootMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::Reload;
  rules.homeClearsReplay = true;
  replay = &replayFlag;
  // Invoke and CancelInvoke find the method by this string, so it must match the one used in
  // ResetRun.
  Expose("StartGameDelayed", &BallShootMain::StartGameDelayed);
}

BallShootMain::~BallShootMain() {
  if (Instance == this) Instance = nullptr;
  // The pointers are only compared, never followed, and a cannon chosen by another controller is
  // left in place.
  if (currentActiveCannon == cannon0 || currentActiveCannon == cannon1) currentActiveCannon = nullptr;
}

void BallShootMain::Awake() {
  Instance = this;
  cannon0->DeactivateDots();
  cannon1->DeactivateDots();
  currentActiveCannon = cannon0;
  // Taken before any aiming turns the cannon, because this rotation is given back to both cannons
  // later.
  defaultCannonRot = cannon0->transform()->localRotation;
  cannonball_ = ball->gameObject()->GetComponent<CannonballScript>();
  CannonScript::ball = ball;
  MiniGameFrame::Awake();
  gameOn = false;
}

void BallShootMain::Start() {
  const engine::Camera* cam = GetComponent<engine::Camera>();
  const float depth = -transform()->position().z;
  // The edges must be known before PlaceCannons, which draws the right cannon's x from rightX.
  leftX = cam->ViewportToWorldPoint({0, 0.5f, depth}).x;
  rightX = cam->ViewportToWorldPoint({1, 0.5f, depth}).x;
  walls.leftWalls = leftWalls;
  walls.rightWalls = rightWalls;
  walls.Place(leftX, rightX, kFirstWallY, kWallSpacing, kFirstWallMove);
  PlaceCannons();
  if (cannonball_) cannonball_->Park();
  MiniGameFrame::Start();  // a replay starts the run at once
}

void BallShootMain::LateUpdate() {
  // Done in the late update, so the carriages take the positions the cannons have after this
  // frame's updates.
  cannon0->FollowCarriage();
  cannon1->FollowCarriage();
}

void BallShootMain::PlaceCannons() {
  cannon0->transform()->SetPosition(kCannon0Start);
  // With rightX at 3, x is drawn between 1 and 1.4.
  cannon1->transform()->SetPosition({engine::Random::Range(kCannonFromMiddle, rightX - kCannonFromEdge),
                                     engine::Random::Range(kCannon1Lowest, kCannon1Highest), 0});
  for (CannonScript* c : {cannon0, cannon1}) c->transform()->localRotation = defaultCannonRot;
  currentActiveCannon = cannon0;
  cannon0->SetEnabled(true);
  cannon1->SetEnabled(false);
}

// ---------------- a run ----------------

void BallShootMain::ResetRun() {
  gameOn = false;
  // Drops a start still pending from an earlier reset, so that it cannot switch play on before the
  // new delay has passed.
  CancelInvoke("StartGameDelayed");
  Invoke("StartGameDelayed", kPlayDelay);
}

void BallShootMain::StartGameDelayed() { gameOn = true; }

void BallShootMain::GameUpdate() {
  // The camera climbs after the ball while the pair is not left too far behind.
  engine::Vector3 cam = transform()->position();
  const float ballY = ball->position().y;
  // With the camera at 6, the active cannon must be above 2 for the climb to go on, which keeps
  // the cannon from being left below the view.
  if (ballY > cam.y && currentActiveCannon && currentActiveCannon->transform()->position().y > cam.y - kCameraLeadBelow) {
    // Covers a share of the gap equal to the frame time: a gap of 5 and a frame of 0.02 s move the
    // camera by 0.1.
    const float y = engine::Mathf::Lerp(cam.y, ballY, engine::Time::deltaTime());
    transform()->SetPosition({0, y, cam.z});
  }
}

// ---------------- catches and misses ----------------

void BallShootMain::BallCaught(CannonScript& by) {
  if (&by == currentActiveCannon) {
    BallLost();  // it fell back into the cannon that fired it
    return;
  }
  CheckForWallReposition();
  SetScore(score + 1);
  // This changes currentActiveCannon, so the comparison at the top has to come before it.
  RepositionNextCannon();
  if (cannonball_) cannonball_->Park();
  CannonScript::isBallThrown = false;
  PlayPointWonSound();
}

void BallShootMain::BallLost() {
  // A second report of the same loss stops here, so the run is ended once.
  if (!gameOn) return;
  gameOn = false;
  if (cannonball_) cannonball_->StopBall();
  GameOver();
}

void BallShootMain::RepositionNextCannon() {
  CannonScript* fired = currentActiveCannon;
  CannonScript* caught = fired == cannon0 ? cannon1 : cannon0;
  currentActiveCannon = caught;
  caught->SetEnabled(true);
  // Each cannon stays on its own side: with leftX at -3, cannon0 lands between -1.4 and -1.
  const float x = fired == cannon1 ? engine::Random::Range(kCannonFromMiddle, rightX - kCannonFromEdge)
                                   : engine::Random::Range(leftX + kCannonFromEdge, -kCannonFromMiddle);
  // Measured from the catching cannon: if that stands at 2, the other goes to between 3 and 6.
  const float y = caught->transform()->position().y + engine::Random::Range(kJumpLowest, kJumpHighest);
  fired->transform()->SetPosition({x, y, 0});
  fired->SetEnabled(false);
  fired->transform()->localRotation = defaultCannonRot;
}

void BallShootMain::CheckForWallReposition() { walls.Climb(transform()->position().y); }

void BallShootMain::PlayShotSound() { PlayEffect(fireSound); }
void BallShootMain::PlayCollisionSound() { PlayEffect(collisionSound); }
void BallShootMain::PlayPointWonSound() { PlayEffect(pointMadeSound); }

// ---------------- the run's end ----------------

void BallShootMain::GameOver() {
  gameOn = false;
  EndRun();
}

MiniGameStatus BallShootMain::Status() const {
  MiniGameStatus s = MiniGameFrame::Status();
  // A shot is ready only during play and with no ball in flight.
  s.extra["shotReady"] = gameOn && !CannonScript::isBallThrown ? 1 : 0;
  s.extra["activeCannon"] = currentActiveCannon == cannon1 ? 1 : 0;
  return s;
}

// Static members outlive the scene's objects, so a restart has to put them back explicitly.
void BallShootMain::Reset() {
  Instance = nullptr;
  replayFlag = false;
  currentActiveCannon = nullptr;
}
static engine::ResetOnRestart reset("BallShootMain", BallShootMain::Reset);

}  // namespace petnook
