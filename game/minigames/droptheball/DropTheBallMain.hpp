#pragma once
// Drop the ball: numbered balls rise in columns from the bottom; the pet's ball waits at the top. The player
// drags to aim (an arrow turns with the finger) and lets go to shoot the ball towards the point where the
// finger was lifted. It falls and bounces among the numbered balls: every touch takes one from a ball's
// number, and a ball at zero goes for a point (or a gem, for a gem ball). When the pet's ball reaches the
// bottom it comes back to the top, one to three new balls join and every ball rises a step; a ball that
// rises past the top line ends the run.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class UpMovingBalls;

class DropTheBallMain : public MiniGameFrame {
 public:
  static constexpr int kMaxNumber = 6;          // a new ball's number is 1 to 6
  static constexpr float kNewBallY = -3;
  static constexpr float kRiseStep = 1.05f;
  static constexpr float kTopLine = 5;          // a ball higher than this ends the run
  static constexpr int kMaxBatch = 3;           // new balls after a shot: 1 to 3
  static constexpr int kGemPercentPerBatch = 5;
  static constexpr int kGemPercentAtStart = 10;
  static constexpr float kShotImpulse = 10;
  static constexpr int kTouchBurst = 5;
  static constexpr float kControlsDelay = 1;
  static constexpr float kGameOverDelay = 2;
  static constexpr engine::Vector3 kParked{0, -10, 0};

  DropTheBallMain();
  ~DropTheBallMain() override;

  // ---- designer settings ----
  engine::Transform* ball = nullptr;   // the pet's ball, "Ball", on a dynamic body
  engine::Transform* arrow = nullptr;  // points the way the ball will go
  engine::Transform* drag = nullptr;   // follows the finger while aiming
  std::vector<UpMovingBalls*> balls;   // the pool of numbered balls
  std::vector<engine::Transform*> startPositions;  // one per column
  engine::Transform* ballParent = nullptr;
  engine::SpritePtr ballSprite, gemSprite;
  std::vector<engine::SpritePtr> numberSprites;  // index n: the number n (1..6)
  engine::ParticleSystem* collisionEffect = nullptr;
  engine::Transform* gameOverX = nullptr;
  engine::AudioClipPtr collisionSound, pointWon, diamondWon;

  // ---- run state ----
  static inline DropTheBallMain* Instance = nullptr;
  static inline engine::Transform* s_gameOverX = nullptr;
  engine::Vector3 ballStartPos{};
  std::vector<int> usedPositions;  // columns used in this batch
  int ballsCtrl = 0;               // next ball of the pool
  bool played = false;             // a shot is under way

  void Awake() override;

  void EnableControls();
  void ResetBallPosition();
  void GenerateBalls();
  void DeactiateBalls();
  void AddScrore();
  void AddOneGem();
  void PlayCollisonSound();
  void GameOver() override;
  void DelayGameOver();

  // The pet's ball has reached the floor: back to the top, and the next batch rises.
  void BallReachedBottom();
  // The pet's ball touched a numbered ball.
  void TouchedBall(UpMovingBalls& touched);
  // The pet's ball touched a wall or the ceiling.
  void TouchedWall();
  // A numbered ball rose past the line: the run ends (once).
  void BallCrossedLine(UpMovingBalls& crossed);

  engine::Rigidbody2D* ballBody() const { return ballBody_; }
  int ShownBalls() const;
  MiniGameStatus Status() const override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;

 private:
  UpMovingBalls& NextPoolBall();
  int DrawFreeColumn();
  engine::Vector3 FingerInWorld() const;
  void TurnArrow();

  engine::Rigidbody2D* ballBody_ = nullptr;
  bool aiming_ = false;  // a press that began while a shot could be made
};

}  // namespace petnook
