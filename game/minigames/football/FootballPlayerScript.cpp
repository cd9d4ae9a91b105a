/*
 * Drives a paddle from one of two sources. Update reads pointer, touches and keys for a player,
 * while FixedUpdate steers the computer's paddle in physics time. StartGame picks the source and
 * must run first, since it also fetches the body and sets the limits. Steering ends in
 * MoveClamped, except for the computer's run home, and mousePos holds the last position asked for.
 * A hit on the ball sets hitBall, which a delayed call clears again.
 */
#include "game/minigames/football/FootballPlayerScript.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "game/minigames/football/FootballBallScript.hpp"
#include "game/minigames/football/FootballScript.hpp"

namespace petnook {

// Invoke and CancelInvoke name the method by this string, so the spellings must match.
FootballPlayerScript::FootballPlayerScript() { Expose("SetHitBallToFalse", &FootballPlayerScript::SetHitBallToFalse); }

namespace {
bool matchOn() { return FootballScript::Instance && FootballScript::Instance->gameOn; }
}  // namespace

void FootballPlayerScript::StartGame() {
  thisBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  startPos = transform()->position().xy();
  // onLeft reads startPos, so that is set first. The left paddle gets x from -10 to -2 and the
  // right one 2 to 10, lower bound first as std::clamp requires.
  xPosClamp = onLeft() ? engine::Vector2{-kClampFar, -kClampNear} : engine::Vector2{kClampNear, kClampFar};
  isThisAI = FootballScript::useAI && gameObject()->name == "Player2";
  aiSpeed = engine::Random::Range(kAiStartSpeedMin, kAiStartSpeedMax);
  hitBall = false;
  dragging_ = false;
  mousePos = startPos;
}

void FootballPlayerScript::ResetPos() {
  const engine::Vector2 home = onLeft() ? FootballScript::Instance->p2StartPos : FootballScript::Instance->p1StartPos;
  if (thisBody) {
    thisBody->SetPosition(home);
    thisBody->SetVelocity({});
  } else {
    transform()->SetPosition({home.x, home.y, transform()->position().z});
  }
  // Keys step from mousePos, so an old value left here would make the next key press jump the
  // paddle back.
  mousePos = home;
}

// ---------------- a player's paddle ----------------

void FootballPlayerScript::Update() {
  if (isThisAI || !thisBody || !matchOn()) {
    dragging_ = fingerHeld_ = false;
    return;
  }
  // Paused, nothing moves; a finger still down when play resumes keeps its paddle (one lifted meanwhile
  // is let go of on the first frame after).
  if (engine::Time::timeScale == 0) return;
  FollowPointer();
  FollowFingers();
  FollowKeys();
}

bool FootballPlayerScript::Grabs(engine::Vector2 screenPoint) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || engine::ui::EventSystem::RaycastAt(screenPoint)) return false;
  // The depth is the distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
  const engine::Vector2 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, -cam->transform()->position().z}).xy();
  return engine::Vector2::Distance(world, thisBody->position()) <= kGrabRadius;
}

void FootballPlayerScript::FollowPointer() {
  const engine::Vector2 finger = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) dragging_ = Grabs(finger);
  // Checked after the press, so a tap that begins and ends within one frame leaves nothing held.
  if (!engine::Input::GetMouseButton(0)) dragging_ = false;
  if (dragging_) OnDrag(finger);
}

// The first finger also comes as the pointer above; this paddle follows the same finger either way.
void FootballPlayerScript::FollowFingers() {
  bool stillDown = false;
  for (const engine::Touch& t : engine::Input::touches()) {
    if (t.began && !fingerHeld_ && Grabs(t.position)) {
      fingerHeld_ = true;
      finger_ = t.finger;
    }
    if (!fingerHeld_ || t.finger != finger_) continue;
    // A lifted finger still moves the paddle one last time. A held finger absent from the list
    // leaves stillDown false and is released below.
    OnDrag(t.position);
    stillDown = !t.ended;
  }
  fingerHeld_ = fingerHeld_ && stillDown;
}

void FootballPlayerScript::OnDrag(engine::Vector2 screenPoint) {
  if (!matchOn() || !thisBody) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, -cam->transform()->position().z});
  MoveClamped(world.xy(), kPlayerYClamp);
}

// The arrow keys move the right-hand paddle, W A S D the left-hand one.
void FootballPlayerScript::FollowKeys() {
  using engine::Input;
  using engine::KeyCode;
  const bool left = onLeft();
  const float x = static_cast<float>(Input::GetKey(left ? KeyCode::D : KeyCode::Right)) -
                  static_cast<float>(Input::GetKey(left ? KeyCode::A : KeyCode::Left));
  const float y = static_cast<float>(Input::GetKey(left ? KeyCode::W : KeyCode::Up)) -
                  static_cast<float>(Input::GetKey(left ? KeyCode::S : KeyCode::Down));
  if (x == 0 && y == 0) return;
  dragging_ = false;
  // Normalizing keeps diagonals from being faster: {1, 1} becomes about {0.71, 0.71}, so the
  // paddle covers 10 units a second either way.
  const engine::Vector2 step = engine::Vector2{x, y}.normalized() * (kKeySpeed * engine::Time::deltaTime());
  MoveClamped(mousePos + step, kPlayerYClamp);
}

void FootballPlayerScript::MoveClamped(engine::Vector2 to, float yClamp) {
  // On the right half, a player's request for (12, -5) becomes (10, -3.85).
  mousePos = {std::clamp(to.x, xPosClamp.x, xPosClamp.y), std::clamp(to.y, -yClamp, yClamp)};
  thisBody->MovePosition(mousePos);
}

// ---------------- the computer's paddle ----------------

void FootballPlayerScript::FixedUpdate() {
  if (isThisAI && thisBody && matchOn()) MoveAi();
}

void FootballPlayerScript::MoveAi() {
  const engine::Vector2 at = thisBody->position();
  const float step = aiSpeed * engine::Time::fixedDeltaTime;
  if (hitBall) {
    // Back to its place after a hit, so it does not stay glued to the ball.
    mousePos = engine::Vector2::MoveTowards(at, startPos, step);
    thisBody->MovePosition(mousePos);
    return;
  }
  engine::Rigidbody2D* ballBody = FootballBallScript::thisBody;
  if (!ballBody || ballBody->position().x >= kAiReachX) return;
  // The offsets are 0 until the first hit and are drawn anew on each hit, up to 3 units per axis,
  // so the computer's aim varies around the ball.
  tmpBallPos = ballBody->position() + engine::Vector2{xOffset, yOffset};
  MoveClamped(engine::Vector2::MoveTowards(at, tmpBallPos, step), kAiYClamp);
}

void FootballPlayerScript::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!isThisAI || !c.gameObject() || c.gameObject()->name != "Ball") return;
  hitBall = true;
  aiSpeed = engine::Random::Range(kAiHitSpeedMin, kAiHitSpeedMax);
  xOffset = engine::Random::Range(-kAiAimSpread, kAiAimSpread);
  yOffset = engine::Random::Range(-kAiAimSpread, kAiAimSpread);
  // The time counts from the latest hit; an earlier timer left running would end the retreat too
  // soon.
  CancelInvoke("SetHitBallToFalse");
  Invoke("SetHitBallToFalse", kHitMemory);
}

}  // namespace petnook
