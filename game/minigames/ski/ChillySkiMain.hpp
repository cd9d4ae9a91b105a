#pragma once
// Ski: the pet skis down a long slope between two walls, drifting downwards ever faster and zig-zagging: every
// tap turns it the other way. Pine trees stand all over the slope: a trunk or a wall ends the run, skiing
// close past a tree is a bonus point, gems lie about, and every second on the skis is a point too. A watched
// video puts the pet back at the top with the speed it crashed at. The controller sits on the camera.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class ChillySkiMain : public MiniGameFrame {
 public:
  static constexpr int kTrees = 300;
  static constexpr int kGems = 15;
  static constexpr float kEdgeMargin = 0.7f;  // nothing stands closer than this to a wall
  static constexpr float kSlopeBottom = -500, kSlopeTop = 0;
  static constexpr float kSkiingGravity = 0.075f;
  static constexpr float kSidewaysPush = 2;
  static constexpr float kTrailSeconds = 2.5f;
  static constexpr float kSecondsPerPoint = 1;
  // Things on the slope draw in order of height, lower (nearer) over higher; what stays in front of the
  // slope (the fences, the "+1") draws above them all.
  static constexpr int kSortPerUnit = 10;
  static constexpr int kSortAboveSlope = 20000;

  ChillySkiMain();
  ~ChillySkiMain() override;

  // ---- designer settings ----
  engine::Rigidbody2D* playerRB = nullptr;  // also carries the sprite, the trail and ChillySkiPlayer
  engine::Transform* leftWall = nullptr;
  engine::Transform* rightWall = nullptr;
  engine::Transform* bg = nullptr;          // the parent of everything on the slope
  engine::Template tree;                    // the near-miss zone "Border" holding the trunk "Death"; child 0 shows it
  engine::Template gem;
  std::vector<engine::SpritePtr> pineSprites;
  engine::Template bonusEffect;             // the "+1" over a tree skied past
  engine::AudioClipPtr bonusPoint, diamondWon, collisionSound;

  // ---- run state ----
  static inline ChillySkiMain* Instance = nullptr;
  float leftX = 0, rightX = 0;
  float yOffset = 0;  // the camera's height above the skier
  engine::Vector3 camStartPos{}, playerStartPos{};
  engine::SpriteRenderer* playerRend = nullptr;
  engine::TrailRenderer* trail = nullptr;
  bool inited = false;     // the slope was scattered when the scene opened
  bool addedRight = false; // skiing to the right
  engine::Vector2 playerVelocityOnDeath{};

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void GameOver() override;

  void AddOneScore();
  void RefreshScoreDisplay();
  void AddOneDiamond();
  // Skied close past a tree: a point, its sound and the "+1" over the tree.
  void PassedTree(engine::Vector3 at);
  void PlayBonusPoint();
  void PlayDiamondWon();
  void PlayCollisionSound();
  // A tap: the other way at once, whatever the sideways speed.
  void Turn();

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  void RestoreRun() override;

 private:
  void Scatter(engine::Transform* item);
  static void SortByHeight(engine::GameObject* go, int offset = 0);
  void SetDirection(bool right);
  void StopSkier();
  void SkiFromTheTop(engine::Vector2 velocity);

  // The pictures of the slope: only those near the view are drawn, out of some three hundred.
  struct SlopePicture {
    engine::Transform* item;
    engine::SpriteRenderer* renderer;
  };
  std::vector<SlopePicture> pictures_;
  float viewHalfHeight_ = 0;
};

// The "+1" over a tree skied past: grows from a fifth to a half of its size while it rises a unit, then goes.
class ChillySkiBonus : public engine::Component {
 public:
  static constexpr float kStartScale = 0.2f, kEndScale = 0.5f, kGrowth = 0.5f, kRise = 1, kRiseSpeed = 1;
  void Start() override;
  void Update() override;

 private:
  float scale_ = kStartScale, risen_ = 0;
};

}  // namespace petnook
