#pragma once
// The stack: isometric blocks slide in above the tower one after another, from one of four corners; a tap
// drops the sliding block, what overhangs is cut off, and the next block is as large as what remained. A
// block that misses the tower falls and ends the run. A point per block; a gem per ten points. The blocks
// run slowly through a colour gradient and slide faster as the tower grows. The controller sits on the
// camera, which rises with the tower from the fifth block on.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class CubeScript;

class StackMain : public MiniGameFrame {
 public:
  static constexpr float kStartSpeed = 5;
  static constexpr float kMaxSpeed = 15;
  static constexpr float kSpeedGain = 5;       // times the frame time, per coloured block
  static constexpr float kGradientStep = 0.1f;  // times the frame time, per coloured block
  static constexpr float kFirstBlockDelay = 0.5f;
  static constexpr int kCameraRisesFrom = 7;    // coloured blocks of a run (the two base blocks count)
  static constexpr float kCameraRise = 1;       // units per second, for a second after each block

  StackMain();
  ~StackMain() override;

  // ---- designer settings ----
  engine::GameObject* cube = nullptr;          // the tower's base block
  engine::Transform* cubesParent = nullptr;    // the block the first new block is put on
  engine::Template blockTemplate;              // a block with its CubeScript, mesh filter and renderer
  engine::Template cutPieceTemplate;           // the piece cut off, which falls on its own
  engine::Transform* cubePositions = nullptr;  // holder of the four start corners
  engine::Transform* leftUp = nullptr;
  engine::Transform* leftDown = nullptr;
  engine::Transform* rightUp = nullptr;
  engine::Transform* rightDown = nullptr;
  engine::Gradient cubeGradient;
  engine::AudioClipPtr stackInPlace, rightInCenter, stackFallen;

  // ---- run state ----
  static inline StackMain* Instance = nullptr;
  static inline float cubeSpeed = kStartSpeed;
  int cubeCtrl = 0;  // blocks coloured in this run, the two base blocks included
  float timer = 0;   // the camera's rise after a new block
  float startColorValue = 0;
  engine::Color cubeColor, leftColor, topColor, rightColor;
  engine::Ref<CubeScript> newCube;  // the sliding block's behaviour (it removes itself once done)
  engine::Transform* prevCube = nullptr;
  engine::Vector3 camStartPos{};

  void Awake() override;
  void Start() override;

  void GenerateCube();
  void GenerateCubeDelayed();
  void RandomizeColor(engine::GameObject* block);
  void AddOneScore();
  void PlayStackInPlace();
  void StackInCenter();
  void StackFallen();
  void GameOver() override;

  // The four start corners, in the order they are drawn from.
  std::vector<engine::Transform*> Corners() const { return {leftUp, leftDown, rightUp, rightDown}; }
  // The sliding block's offset from the block below along its axis, or 0 without one.
  float SlidingOffset() const;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  int GemsEarned() const override { return score / 10; }

 private:
  void ColourBaseBlocks();
  // The last block of the tower (the one the next block goes on).
  engine::Transform* TopBlock() const;
  // The camera only climbs during a run, so the blocks it has left below stay out of sight: they are not
  // drawn, which spares the frame most of a tall tower.
  void HideBlocksBelowView();
  engine::Ref<engine::GameObject> lastBlock_;
  std::vector<engine::Ref<engine::GameObject>> placed_;  // this run's blocks, bottom first
};

}  // namespace petnook
