#pragma once
// The snake's head, and through it the snake: the head and its tail balls are the children of `parent`, in
// order, so the snake's length (its lives) is their count. The head climbs on its own while nothing stops
// it, follows the finger sideways, eats what it meets and breaks the block it runs into.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_renderer.hpp"

namespace petnook {

class SnakeControl : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kStartSpeed = 0.05f;   // climb per frame
  static constexpr float kSpeedGain = 0.0001f;  // per frame
  static constexpr float kMaxSpeed = 0.2f;
  static constexpr float kEdgeMargin = 0.5f;
  static constexpr int kTailAtStart = 4;
  static constexpr int kFramesPerHit = 3;
  static constexpr int kMinParticles = 20, kMaxParticles = 35;  // 20 to 34

  // ---- designer settings ----
  float playeryerSpeed = 10;  // the share of the way to the finger the head steers per second
  engine::Transform* parent = nullptr;
  engine::ParticleSystem* killEffect = nullptr;
  engine::Template tailBall;  // carries FollowParent
  float headRadius = 0.4f;    // how far the head reaches up: it stops with its top against a block

  // ---- state ----
  float posy = 0;
  float speed = kStartSpeed;
  int frameCounter = 0;
  float yPosOfCollObj = 0;
  int blockValue = 0;
  engine::TextRenderer* blockText = nullptr;
  int numberOfHits = 0;
  engine::GameObject* goToDestroy = nullptr;
  static inline bool moveUp = false;
  static inline float playerLeftClampX = 0, playerRightClampX = 0;
  static inline float offset = 0;  // distance between neighbouring balls

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // A new snake for a run or after a continue: four tail balls behind the head (a tail left from an earlier
  // run goes), climbing on from where the head is.
  void StartGame();
  // `n` balls more at the tail's end.
  void AddTail(int n);
  int Length() const;

  static void Reset();

 private:
  void Steer();
  void HitBlock();
  void BreakBlock();
  bool steering_ = false;
};

// A tail ball: it keeps `offset` behind the ball before it, on the line between them.
class FollowParent : public engine::Component {
 public:
  engine::Ref<engine::GameObject> leader;
  void Start() override;
  void Update() override;
};

}  // namespace petnook
