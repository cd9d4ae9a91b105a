#pragma once
// Ball jump: the pet, curled up as a ball, bounces between two walls; every tap kicks it up and along, every
// wall sends it back. Turning obstacles stand in the middle of the shaft one at a time: touching one ends the
// run, each one climbed past is a point and makes the sideways kick a little stronger. Every third tap the
// camera climbs after the ball, the wall pieces leapfrog upwards and a climbed obstacle is counted. The
// controller sits on the camera; a replay loads the scene again and starts at once.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class BallJumpPlayer;

class BallJumpMain : public MiniGameFrame {
 public:
  static constexpr float kWallSpacing = 20;
  static constexpr int kWallPieces = 3;
  static constexpr float kFirstWallMove = 30;  // the ball's height that first moves a wall piece up
  static constexpr int kTapsPerStep = 3;
  static constexpr float kCameraAboveBall = 3;
  static constexpr float kCameraSpeed = 5;
  static constexpr float kPassedAbove = 5;        // the ball is this far above an obstacle once past it
  static constexpr float kNextObstacleAbove = 10; // over the camera
  static constexpr float kObstacleRemoval = 1;
  static constexpr float kSideForcePerObstacle = 0.25f;
  static constexpr float kNarrowObstacleScale = 0.75f;

  BallJumpMain();
  ~BallJumpMain() override;

  // ---- designer settings ----
  engine::Transform* player = nullptr;  // carries BallJumpPlayer
  std::vector<engine::Transform*> leftWalls, rightWalls;
  engine::GameObject* firstObstacle = nullptr;
  std::vector<engine::Template> obstacles;
  engine::AudioClipPtr tapSound, wallHitSound, pointSound;

  // ---- run state ----
  static inline BallJumpMain* Instance = nullptr;
  static inline bool replayFlag = false;  // the frame's `replay`: set by Replay, read when the scene opens
  static inline float obstacleScale = 1;
  float leftX = 0, rightX = 0;
  int nextWallIndex = 0, previousWallIndex = kWallPieces - 1;
  float flagPosY = kFirstWallMove;
  engine::Ref<engine::GameObject> currentObstacle;
  engine::Ref<engine::GameObject> goToDestroy;  // the obstacle climbed last, removed a second later
  engine::Vector3 playerStartPos{}, camStartPos{};
  bool moveCam = false;
  float targetY = 0;
  int clickCtrl = 0;

  void Awake() override;
  void PlayWallHitSound();

  // Obstacles keep their full size only on a screen of about 3:4; elsewhere they are three quarters.
  static float ObstacleScaleFor(float aspect);
  BallJumpPlayer* ball() const { return ball_; }
  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  int GemsEarned() const override { return score / 10; }

 private:
  void PlaceWalls();
  // Every third tap: the camera climbs, a wall piece leapfrogs up, a climbed obstacle counts.
  void Step();
  void MoveWallPieceUp();
  void CountObstacle();
  BallJumpPlayer* ball_ = nullptr;
};

}  // namespace petnook
