#pragma once
// Snake and blocks: the pet leads a snake of yarn balls up the screen, faster and faster, steered left and
// right by a finger. Rows of numbered blocks, five columns wide, lie ahead; numbered balls lie between the
// rows. A ball eaten adds that many balls to the tail; a block stops the snake and takes one ball every
// third frame until it breaks (opening its whole row and calling the next) or the snake is only its head.
// A point per ball eaten and per block broken; gems lie on the way now and then. The controller sits on the
// camera, which follows the head.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class SnakeControl;

class SnakeCamControl : public MiniGameFrame {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kRowAbove = 15;    // a new row is put this far above the camera
  // Random ranges, the upper bound left out: 2 to 5 balls a row, each worth 1 to 4, blocks of 1 to 19.
  static constexpr int kMinBalls = 2, kMaxBalls = 6;
  static constexpr int kMinBallValue = 1, kMaxBallValue = 5;
  static constexpr int kMinBlock = 1, kMaxBlock = 20;
  static constexpr int kGemChancePercent = 5;       // each ball
  static constexpr int kFirstGemChancePercent = 20;  // ball 0, once a row
  static constexpr float kCameraAboveHead = 1.5f;
  static inline const char* kBlockTag = "hehe";
  static inline const char* kBallTag = "Ball";
  static inline const char* kGemName = "Diamond";

  SnakeCamControl();
  ~SnakeCamControl() override;

  // ---- designer settings ----
  SnakeControl* snakeHead = nullptr;
  std::vector<engine::Transform*> blocksGroups;  // child i of a row: the block of column i (number text: its child 0)
  std::vector<engine::Transform*> eatables;      // at least kColumns (number text: child 0)
  engine::SpritePtr blockSprite;
  engine::Gradient blockColors;
  std::vector<float> eatableYoffsets;  // heights above the camera where balls are put
  engine::SpritePtr collectableSprite, diamondSprite;
  engine::AudioClipPtr ballCollectedSound, obstacleHitSound, pointWon, diamondWonSound;

  // ---- worked out when the scene opens ----
  float blockScale = 1;
  float blockXPositions[kColumns] = {};

  // ---- run state ----
  static inline SnakeCamControl* Instance = nullptr;
  static inline engine::TextRenderer* s_lifesDisplay = nullptr;
  int blockCtrl = 0;

  void Awake() override;
  void Start() override;

  void PositionBlockGroup();
  void GenerateEatables();
  void AddOneScore();
  void AddOneGem();
  void PlayLivesCollected();
  void PlayObstacleHit();
  void ObstaclePassed();
  void GameOver() override;
  // The way home: an interstitial only on the way to the hub.
  void LoadScene(int index);
  void GoHome() override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  void RestoreRun() override;

 private:
  void HideRowsAndBalls();
  void MakeBall(engine::Transform* ball, bool gem);
};

}  // namespace petnook
