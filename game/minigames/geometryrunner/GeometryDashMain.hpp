#pragma once
// The geometry runner, in landscape: the pet as a block runs to the right on its own over two leapfrogging
// ground pieces; a tap jumps it. Obstacles come one at a time, some moving or turning: a deadly part ends
// the run, a gem now and then rides on one, and each obstacle that passes the camera's counting line scores.
// The controller sits on the camera; a replay loads the scene again and starts at once.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class GeometryDashPlayer;

class GeometryDashMain : public MiniGameFrame, public engine::Collision2DListener {
 public:
  static constexpr float kGroundLength = 115;
  static constexpr float kFirstCheck = 75;
  static constexpr float kCameraAhead = 7;  // of the runner
  static constexpr float kCameraY = 1;
  static constexpr int kGemChancePercent = 10;
  static constexpr float kObstacleRemoval = 1;

  GeometryDashMain();
  ~GeometryDashMain() override;

  // ---- designer settings ----
  engine::Transform* player = nullptr;  // carries GeometryDashPlayer
  std::vector<engine::Transform*> grounds;    // two pieces, 115 units long
  std::vector<engine::GameObject*> obstacles; // each with a child "Diamond"
  engine::GameObject* diamondShine = nullptr; // the glow put on a gem
  engine::AudioClipPtr diamondCollectSound, jumpSound, groundLandingSound, deathAudio;

  // ---- run state ----
  static inline GeometryDashMain* Instance = nullptr;
  static inline bool replayFlag = false;  // the frame's `replay`: set by Replay, read when the scene opens
  engine::Transform* posForNextObstacle = nullptr;  // the camera's child 1
  float botY = 0;
  int groundToMove = 0, previousGround = 1;
  float nextXCheckPos = kFirstCheck;
  engine::GameObject* obsToDeactivate = nullptr;
  engine::GameObject* currentObstacle = nullptr;
  bool checkForColision = true;

  void Awake() override;
  void Start() override;
  void GameOver() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void GenerateNextObstacle();
  void CheckForRepositionGround();
  void UpdateGemDisplay();
  void PlayJumpSound();
  void PlayLandingSound();
  void PlayDeathSound();
  void PlayDiamondCollectSound();
  GeometryDashPlayer* runner() const { return runner_; }
  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;

 private:
  engine::Sequence DeactivateCurrentObstacle(engine::GameObject* obstacle);
  static engine::GameObject* TopOf(engine::GameObject* go);
  GeometryDashPlayer* runner_ = nullptr;
};

}  // namespace petnook
