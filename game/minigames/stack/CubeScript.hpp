#pragma once
// One block of the stack. A new block slides above the tower between its two turning points until the
// player taps; then the part that overhangs the block below is cut off and falls away (or, within 2.5 % of
// perfect, the block snaps onto the one below whole), or, missing the tower, the whole block falls and the
// run ends. A block is a child of the block below at local scale 1, so positions are in units of that block,
// which spans -0.5..0.5 on x and z.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"
#include "game/minigames/stack/StackBlockMesh.hpp"

namespace petnook {

class CubeScript : public engine::Component {
 public:
  static constexpr float kTurnDistance = 2;      // world (x, y) distance to a turning point
  static constexpr float kPerfect = 0.025f;      // offsets on x and z both within this: a perfect drop
  static constexpr float kNextBlockDelay = 1;
  static constexpr float kPieceLifetime = 2;
  static constexpr float kMissGameOverDelay = 1.5f;
  static constexpr int kBehindShift = -50;       // sorting shifts of what falls behind or in front of the tower
  static constexpr int kInFrontShift = 150;

  CubeScript();

  engine::Transform* firstTarget = nullptr;
  engine::Transform* secondTarget = nullptr;
  engine::Transform* target = nullptr;
  engine::MeshRenderer* thisMesh = nullptr;
  engine::Color leftColor, topColor, rightColor;
  bool move = false;
  bool scaleInX = false;  // slides along x; otherwise along z
  engine::Transform* fallOff = nullptr;
  int fallOffRenderOreder = 0;
  bool canClick = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The player's tap: cut, snap or miss.
  void Drop();
  void GenerateNext();
  void GenerateNextIfCenter();
  void KillFallOff();
  void GameOver();
  void SetFallofColor(engine::Transform* piece);
  // Draws the block in its colours at its present size.
  void Paint();

 private:
  stack_mesh::FaceColours colours() const { return {leftColor, topColor, rightColor}; }
};

// What was cut off or missed the tower: it drops straight down under gravity, without turning.
class FallingBlock : public engine::Component {
 public:
  static constexpr float kGravity = 9.81f;
  void FixedUpdate() override;

 private:
  float speed_ = 0;
};

}  // namespace petnook
