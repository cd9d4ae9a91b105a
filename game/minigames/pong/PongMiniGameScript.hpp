#pragma once
// Pong: balls drop from the top and bounce off the walls; a finger slides the paddle along the bottom to keep
// them in play. Every paddle hit is a point, and enough hits bring another ball, up to three at once. A ball
// that falls past the paddle costs one of three lives and a new one drops. The controller sits on the paddle.
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class PongMiniGameScript : public MiniGameFrame, public engine::Collision2DListener {
 public:
  static constexpr int kLives = 3;
  static constexpr float kPaddleRangeInset = 2;  // the paddle's middle stays this far inside each wall
  static constexpr float kPaddleHeightOfScreen = 0.2f;
  static constexpr float kSpawnerBelowTop = 1;
  static constexpr float kLaunchSideways = 1.5f;  // the launch impulse's x is drawn from -1.5 to 1.5
  static constexpr float kLaunchDown = -5;
  static constexpr int kHitsPerBall = 8;           // per ball in play, for the next ball to join
  static constexpr int kMostBallsForAnExtra = 2;   // an extra ball joins only while this many or fewer play

  PongMiniGameScript();
  ~PongMiniGameScript() override;

  // ---- designer settings ----
  engine::Transform* leftWall = nullptr;
  engine::Transform* rightWall = nullptr;
  engine::Transform* topWall = nullptr;
  engine::Transform* ballSpawner = nullptr;
  std::vector<engine::Transform*> balls;  // the pool, tagged "Ball"
  std::vector<engine::SpritePtr> ballSprites;
  engine::ui::Text* lifes = nullptr;      // the lives label (the score is the frame's scoreDisplay)
  engine::AudioClipPtr collisionSound, lifeLostSound;

  // ---- run state, static so the edge below the paddle reaches it ----
  static inline PongMiniGameScript* Instance = nullptr;
  static inline int numberOfLifes = 0;
  static inline int numberOfActiveBalls = 0;
  static inline float playerLeftClampX = 0, playerRightClampX = 0;

  engine::Rigidbody2D* playerRB = nullptr;
  engine::Vector3 defaultPlayerPos{};
  float maxY = 0;
  int numberOfHits = 0;  // since the last ball joined
  int numberOfBalls = 0;
  int ballIdex = 0;

  void Start() override;
  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;

  void SpawnBall();
  void DeactivateAllBalls();
  // A ball fell past the paddle onto the edge below it.
  void BallLost(engine::GameObject* ball);
  void PlayLifeLostSound();
  void GameOver() override;

  int totalScore() const { return score; }
  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  void RestoreRun() override;
  int CoinsEarned() const override { return score; }
  int GemsEarned() const override { return score / 10; }

 private:
  void PlaceFromScreen();
  void MovePaddle();
  void SetLives(int lives);

  std::optional<engine::Vector2> lastFinger_;  // pixels
  engine::Vector2 paddleTarget_{};             // where the finger has put the paddle so far
  bool dragging_ = false;                      // the press began on the game, not on a button
};

}  // namespace petnook
