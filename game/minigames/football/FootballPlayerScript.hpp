#pragma once
// One of the two paddles, a kinematic body. A player's paddle follows the finger put down on it until it is
// lifted (two players' fingers at once on a touch screen), or its keys; the
// computer's paddle ("Player2", on the left) chases the ball once it crosses to its side and runs back to
// its place after each hit.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace petnook {

class FootballPlayerScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kClampNear = 2, kClampFar = 10;  // |x| range of a paddle's half
  static constexpr float kPlayerYClamp = 3.85f;
  static constexpr float kAiYClamp = 3.75f;
  static constexpr float kAiReachX = -1.5f;  // the computer moves only while the ball is left of this
  static constexpr float kAiStartSpeedMin = 0.2f, kAiStartSpeedMax = 0.5f;
  static constexpr float kAiHitSpeedMin = 10, kAiHitSpeedMax = 15;
  static constexpr float kAiAimSpread = 3;
  static constexpr float kHitMemory = 0.5f;  // seconds the computer keeps running back after a hit
  static constexpr float kKeySpeed = 10;     // units a second on the direction keys
  // A finger put down this close to the paddle's centre takes it: its picture and a fingertip around it.
  static constexpr float kGrabRadius = 1.0f;

  FootballPlayerScript();

  // ---- set by StartGame ----
  engine::Vector2 xPosClamp{kClampNear, kClampFar};
  bool isThisAI = false;
  engine::Vector2 startPos{};
  engine::Rigidbody2D* thisBody = nullptr;
  bool hitBall = false;
  float aiSpeed = 0;
  float xOffset = 0, yOffset = 0;
  engine::Vector2 mousePos{};    // where the finger put the paddle last (world)
  engine::Vector2 tmpBallPos{};  // where the computer aims (world)

  void StartGame();
  void ResetPos();
  // A finger dragging the paddle, in screen pixels.
  void OnDrag(engine::Vector2 screenPoint);
  void SetHitBallToFalse() { hitBall = false; }

  bool onLeft() const { return startPos.x <= 0; }

  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;

 private:
  void FollowPointer();
  void FollowFingers();
  void FollowKeys();
  // A press or a finger put down here is this paddle's: on the paddle, not on a button.
  bool Grabs(engine::Vector2 screenPoint) const;
  void MoveAi();
  void MoveClamped(engine::Vector2 to, float yClamp);

  bool dragging_ = false;  // a press on this paddle's side, not on a button, is held
  bool fingerHeld_ = false;
  int64_t finger_ = 0;     // the touch screen's finger on this paddle, while fingerHeld_
};

}  // namespace petnook
