/*
 * Runs the ball through a repeating cycle. FootballScript starts it with StartMovingBall,
 * FixedUpdate holds its speed down, collisions nudge it, and a goal trigger stops it, reports to
 * FootballScript::Goal and schedules the next StartMovingBall. The body is static, so the
 * computer's paddle can read the ball's position without a reference to it.
 */
#include "game/minigames/football/FootballBallScript.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/football/FootballScript.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

FootballBallScript::FootballBallScript() { Expose("StartMovingBall", &FootballBallScript::StartMovingBall); }

void FootballBallScript::Awake() { thisBody = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void FootballBallScript::Start() { MaxSpeed = kMaxSpeed; }

void FootballBallScript::OnDestroy() {
  // A newer ball may already have put its own body here in Awake, so only this ball's body is
  // cleared.
  if (thisBody && thisBody->gameObject() == gameObject()) thisBody = nullptr;
}

void FootballBallScript::StartMovingBall() {
  FootballScript* game = FootballScript::Instance;
  if (!game || !game->gameOn || !thisBody) return;  // a kick-off due after the final goal
  ui::SetActive(game->goalBanner, false);
  const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  thisBody->AddForce({side * kKickForce, 0});
  // The first kick-off records where the ball lies; once a goal has set resetPos, kick-offs return
  // it to that spot.
  if (resetPos) {
    thisBody->SetPosition(startPos);
  } else {
    startPos = thisBody->position();
  }
}

void FootballBallScript::FixedUpdate() {
  if (!thisBody) return;
  const engine::Vector2 v = thisBody->velocity();
  curSpeed = v.magnitude();
  // MaxSpeed is 0 until Start, and without the first test the ball would be stopped dead. At speed
  // 50 with a limit of 25 the factor is 0.5, which keeps the direction.
  if (MaxSpeed > 0 && curSpeed > MaxSpeed) {
    reduction = MaxSpeed / curSpeed;
    thisBody->SetVelocity(v * reduction);
  }
}

// Whatever the ball touches pushes it off a little, so it never comes to rest against a wall or a paddle.
void FootballBallScript::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (FootballScript::Instance) FootballScript::Instance->PlayCollisionkSound();
  if (!thisBody || c.contactCount() == 0) return;
  const engine::Vector2 away = (thisBody->position() - c.GetContact(0).point).normalized();
  if (away.sqrMagnitude() > 0) thisBody->AddForce(away * kBounceImpulse, engine::ForceMode2D::Impulse);
  engine::Vector2 v = thisBody->velocity();
  // A normal this close to vertical means the ball met a surface lying along the table. At x = 3
  // with v.x = 0.4, v.x becomes 1.5.
  if (std::abs(c.GetContact(0).normal.y) > 0.9f && std::abs(v.x) < kLeastAlong) {
    // Towards the paddle on its own half (a ball on the middle line picks a side).
    const float x = thisBody->position().x;
    const float side = x > 0 ? 1.0f : x < 0 ? -1.0f : (engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
    v.x = side * kLeastAlong;
    thisBody->SetVelocity(v);
  }
}

void FootballBallScript::OnTriggerEnter2D(engine::Collider2D* other) {
  FootballScript* game = FootballScript::Instance;
  if (!other || !game || !game->gameOn) return;
  const std::string& name = other->gameObject()->name;
  if (name != "RightGoal" && name != "LeftGoal") return;
  if (thisBody) {
    thisBody->SetVelocity({});
    thisBody->SetAngularVelocity(0);
  }
  game->Goal(name == "RightGoal");
  resetPos = true;
  // A second goal within the delay restarts the wait instead of queueing two kick-offs.
  CancelInvoke("StartMovingBall");
  Invoke("StartMovingBall", kKickOffDelay);
}

}  // namespace petnook
