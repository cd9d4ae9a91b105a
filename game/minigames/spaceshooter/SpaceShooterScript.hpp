#pragma once
// The space shooter: the pet's rocket near the bottom follows the finger and, while the finger is down,
// fires every 0.2 s. A meteor falls from the top every second, of random size, spin and speed; bigger
// ones take more hits. A destroyed meteor is a point (a gem meteor, now and then, a gem) and makes the
// next ones fall faster; a meteor that hits the rocket costs one of three lives. The controller sits on
// the rocket, the object named "Player".
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class SpaceShooterScript : public MiniGameFrame {
 public:
  static constexpr int kLives = 3;
  static constexpr float kShotInterval = 0.2f;
  static constexpr float kMeteorInterval = 1;
  static constexpr float kStartMinSpeed = -0.1f, kStartMaxSpeed = -0.15f;  // fall per frame
  static constexpr float kOpeningMinSpeed = -0.2f, kOpeningMaxSpeed = -0.3f;
  static constexpr float kMinSpeedGain = -0.004f, kMaxSpeedGain = -0.006f;  // per destroyed meteor
  static constexpr float kEdgeMargin = 2;
  static constexpr float kLowestY = -8.5f, kHighestY = -3;
  static constexpr float kBackgroundScroll = 0.1f;  // per second
  static constexpr float kFlashSeconds = 0.2f;

  SpaceShooterScript();
  ~SpaceShooterScript() override;

  // ---- designer settings ----
  std::vector<engine::Transform*> bullets;
  std::vector<engine::GameObject*> meteors;  // children of meteorParent
  engine::Transform* meteorParent = nullptr;
  std::vector<engine::SpritePtr> meteorSprites;
  engine::SpritePtr diamondSprite;
  std::vector<engine::GameObject*> meteorExplosionParticles;
  engine::GameObject* playerDeath = nullptr;
  // The scrolling background: pictures spread over a band `backgroundSpan` tall; the scroll offset moves
  // them down through it, round and round.
  std::vector<engine::Transform*> background;
  float backgroundSpan = 20;
  engine::ui::Text* livesDisplay = nullptr;
  engine::AudioClipPtr shootingSound, rockHit, rockDestroyed, diamondWon, lifeLost;

  // ---- run state ----
  static inline SpaceShooterScript* Instance = nullptr;
  static inline int lives = kLives;
  static inline float meteorMinSpeed = kOpeningMinSpeed, meteorMaxSpeed = kOpeningMaxSpeed;
  static inline float playerLeftClampX = 0, playerRightClampX = 0;
  static inline int particleCounter = 0;
  static inline std::vector<engine::SpritePtr> staticMeteorSprites;
  static inline std::vector<engine::GameObject*> staticMeteorExplosions;
  float bgOffset = 0;
  int bulletCounter = 0;
  int meteorCounter = 0;
  bool mouseDown = false;
  bool hasFingerPos = false;
  engine::Vector2 fingerPos{};
  engine::Vector3 defaultPos{};

  void Awake() override;
  void Start() override;

  void SpawnBullet();
  void SpawnMeteor();
  void AddOneScore();
  void AddOneDiamond();
  void RemoveOneLife();
  void PlayRockHit();
  void PlayRockDestroyed();
  // The next explosion of the pool, shown at `at`.
  void Explode(engine::Vector3 at);
  // The rocket turns red for a moment.
  void Flash();
  void GameOver() override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;
  void RestoreRun() override;

 private:
  void SetLives(int n);
  void FollowFinger();
  void ScrollBackground();
  void ShowRocket(bool shown);
  void ClearSky();
  void StartSpawning();
  void Unflash();
  std::vector<float> backgroundHome_;  // where each background picture sits at offset 0
};

}  // namespace petnook
