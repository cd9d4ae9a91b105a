#pragma once
// Ball shoot: two cannons in a shaft, one on the left and one higher up on the right. The player drags to
// aim the active cannon (dots show the flight) and lets go to fire; the ball may bounce off the walls and
// must drop into the other cannon. Then the roles swap and the cannon that fired jumps up above the other
// on its own side, so the pair climbs the shaft. Each catch is a point; a ball that drops back into the
// firing cannon or falls to the bottom ends the run. The controller sits on the camera.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "game/minigames/hub/LeapfrogWalls.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class CannonScript;
class CannonballScript;

class BallShootMain : public MiniGameFrame {
 public:
  static constexpr engine::Vector3 kCannon0Start{-1.5f, -2, 0};
  static constexpr float kCannon1Lowest = -3, kCannon1Highest = 4.5f;
  static constexpr float kCannonFromEdge = 1.6f;  // a cannon keeps this far from its wall
  static constexpr float kCannonFromMiddle = 1;   // and this far from the middle
  static constexpr float kJumpLowest = 1, kJumpHighest = 4;  // over the catching cannon
  static constexpr int kWallPieces = 5;
  static constexpr float kWallSpacing = 10;
  static constexpr float kFirstWallY = -10;
  static constexpr float kFirstWallMove = 10;
  static constexpr float kCameraLeadBelow = 4;    // the camera follows while the cannon is above this far under it
  static constexpr float kPlayDelay = 0.1f;

  BallShootMain();
  ~BallShootMain() override;

  // ---- designer settings ----
  engine::Transform* ball = nullptr;
  CannonScript* cannon0 = nullptr;  // "Cannon0", on the left; its catch collider "BotColl0"
  CannonScript* cannon1 = nullptr;  // "Cannon1", on the right; "BotColl1"
  std::vector<engine::Transform*> leftWalls, rightWalls;
  engine::AudioClipPtr fireSound, pointMadeSound, collisionSound;

  // ---- run state ----
  static inline BallShootMain* Instance = nullptr;
  static inline bool replayFlag = false;  // the frame's `replay`: set by Replay, read when the scene opens
  static inline CannonScript* currentActiveCannon = nullptr;
  float leftX = 0, rightX = 0;  // world x of the screen's edges at mid-height
  engine::Quaternion defaultCannonRot{};
  LeapfrogWalls walls;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void StartGameDelayed();
  void RepositionNextCannon();
  void CheckForWallReposition();
  void PlayShotSound();
  void PlayCollisionSound();
  void PlayPointWonSound();
  void GameOver() override;

  // The ball dropped into a catch collider (the cannon it belongs to), or to the bottom.
  void BallCaught(CannonScript& by);
  void BallLost();
  CannonballScript* cannonball() const { return cannonball_; }
  MiniGameStatus Status() const override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  int GemsEarned() const override { return score / 10; }

 private:
  void PlaceCannons();
  float DrawCannonX(const CannonScript& c) const;

  CannonballScript* cannonball_ = nullptr;
};

}  // namespace petnook
