/*
 * Turns a drag into a shot. A press stores an anchor and brings the ball to the cannon, holding
 * turns the barrel and lays out the dots, and letting go fires with the force from anchor to
 * finger. Preview and shot share that force, so they agree as long as mass and gravity are treated
 * alike. The ball and isBallThrown are static, common to both cannons: firing sets the flag, and
 * the controller clears it after a catch.
 */
#include "game/minigames/ballshoot/CannonScript.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/ballshoot/BallShootMain.hpp"
#include "game/minigames/ballshoot/CannonballScript.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
engine::Rigidbody2D* bodyOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Rigidbody2D>() : nullptr; }

void setBallCollider(bool on) {
  if (!CannonScript::ball) return;
  if (auto* c = CannonScript::ball->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}
}  // namespace

// The string must match the one passed to Invoke in throwBall.
CannonScript::CannonScript() { Expose("ActivateCollider", &CannonScript::ActivateCollider); }

void CannonScript::Awake() { DeactivateDots(); }

void CannonScript::Start() {
  if (BallShootMain::Instance) ball = BallShootMain::Instance->ball;
  isBallThrown = false;
  DeactivateDots();
}

engine::Vector3 CannonScript::FingerInWorld() const {
  const engine::Camera* cam = engine::Camera::main();
  const engine::Vector2 p = engine::Input::mousePosition();
  // The point is taken 10 units in front of the camera; clearing z afterwards leaves x and y as
  // measured there.
  engine::Vector3 w = cam ? cam->ScreenToWorldPoint({p.x, p.y, 10}) : engine::Vector3{};
  w.z = 0;
  return w;
}

void CannonScript::Update() {
  const BallShootMain* game = BallShootMain::Instance;
  // The pause panel drops an aim in progress: letting go over the panel is no shot.
  if (!game || !game->gameOn || isBallThrown || ui::IsShown(game->exitMenu)) {
    if (aiming_) DeactivateDots();
    aiming_ = false;
    return;
  }
  // A press on the pause button is not the game's.
  if (engine::Input::GetMouseButtonDown(0) && !StepInput::PressIsOnUi()) {
    aiming_ = true;
    // Because of the offset, the force before the finger moves is already the offset times power.
    inputStartPos = FingerInWorld() + engine::Vector3{kPressOffset.x, kPressOffset.y, 0};
    for (engine::Transform* dot : trajectoryPoints) dot->gameObject()->SetActive(true);
    createBall();
  }
  if (!aiming_) return;
  // Worked out before the release test, so the shot uses the finger's position in the release
  // frame. A press and release within one frame fires too.
  const engine::Vector2 force = GetForceFrom(inputStartPos, FingerInWorld());
  if (engine::Input::GetMouseButtonUp(0)) {
    aiming_ = false;
    DeactivateDots();
    throwBall(force);
    return;
  }
  if (!engine::Input::GetMouseButton(0)) return;
  Aim(force);
  const engine::Rigidbody2D* body = bodyOf(ball);
  // An impulse changes velocity by force / mass: (6, 8) on a mass of 2 gives (3, 4). The fallback
  // of 1 avoids dividing by zero.
  const float mass = body && body->mass() > 0 ? body->mass() : 1;
  setTrajectoryPoints(transform()->position(), force / mass);
}

void CannonScript::FollowCarriage() {
  if (carriage) carriage->SetPosition(transform()->position() + engine::Vector3{0, 0, 0.5f});
}

engine::Vector2 CannonScript::GetForceFrom(engine::Vector3 from, engine::Vector3 to) const {
  // The shot goes against the drag: pulling from (1, 1) to (0, -1) gives (1, 2) times power, up
  // and to the right.
  return (from - to).xy() * power;
}

void CannonScript::Aim(engine::Vector2 direction) {
  // A zero vector has no direction; atan2 would give 0 and swing the barrel to the right.
  if (direction == engine::Vector2{}) return;
  transform()->localRotation = engine::Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * engine::kRad2Deg);
}

void CannonScript::DeactivateDots() {
  for (engine::Transform* dot : trajectoryPoints) dot->gameObject()->SetActive(false);
}

void CannonScript::createBall() {
  if (!ball) return;
  if (auto* shot = ball->gameObject()->GetComponent<CannonballScript>()) shot->Park();
  const engine::Vector3 at = transform()->position();
  // Both the transform and the body are moved, so that physics and picture start from the same
  // point.
  ball->SetPosition({at.x, at.y, kBallDepth});
  if (engine::Rigidbody2D* body = bodyOf(ball)) body->SetPosition(at.xy());
}

void CannonScript::throwBall(engine::Vector2 force) {
  if (!ball) return;
  if (BallShootMain::Instance) BallShootMain::Instance->PlayShotSound();
  ball->gameObject()->SetActive(true);
  if (engine::Rigidbody2D* body = bodyOf(ball)) {
    // The dots are computed with full gravity, so the scale has to be 1 for the flight to match
    // them.
    body->SetGravityScale(1);
    body->AddForce(force, engine::ForceMode2D::Impulse);
  }
  isBallThrown = true;
  if (fireEffect) fireEffect->Emit(kFireBurst);
  Invoke("ActivateCollider", kColliderDelay);
}

void CannonScript::ActivateCollider() {
  // This runs after a delay, so the flag is checked again: if the throw is already over, the
  // collider is left as it is.
  if (isBallThrown) setBallCollider(true);
}

void CannonScript::setTrajectoryPoints(engine::Vector3 start, engine::Vector2 velocity) {
  const float speed = velocity.magnitude();
  const float angle = std::atan2(velocity.y, velocity.x);
  // The same gravity pulls the ball and turns the dots along the flight.
  const float g = engine::Physics2D::gravity().magnitude();
  for (size_t i = 0; i < trajectoryPoints.size() && static_cast<int>(i) < numOfTrajectoryPoints; ++i) {
    // Counting from i + 1 keeps the first dot off the cannon itself.
    const float t = kDotStep * static_cast<float>(i + 1);
    const float x = start.x + speed * t * std::cos(angle);
    // Rise at constant speed minus the fall: velocity (3, 4) has speed 5, so at t = 0.1 with g =
    // 9.81 the dot is 0.3 across and 0.4 - 0.049 = 0.351 up.
    const float y = start.y + speed * t * std::sin(angle) - 0.5f * g * t * t;
    trajectoryPoints[i]->SetPosition({x, y, kDotDepth});
    // Gravity changes only the vertical speed, so the dot's angle comes from (velocity.x,
    // velocity.y - t * g), level at the top of the arc when the shot has sideways speed.
    trajectoryPoints[i]->localRotation = engine::Quaternion::Euler(0, 0, std::atan2(velocity.y - t * g, velocity.x) * engine::kRad2Deg);
  }
}

// Clears the state shared by both cannons, which would otherwise keep a pointer to a ball from
// before the restart.
void CannonScript::Reset() {
  ball = nullptr;
  isBallThrown = false;
}
static engine::ResetOnRestart reset("CannonScript", CannonScript::Reset);

}  // namespace petnook
