#pragma once
// The stick bridge: hold to grow a stick from the platform's edge, let go and it falls forwards; if its tip
// lands on the next platform the pet walks across (the marker in the middle scores double), else the pet
// walks to the tip and falls. While walking, a tap flips the pet under the bridge, where it can pick up a
// gem; it must be upright again before it reaches the platform. The controller sits on the camera.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/minigames/hub/StepInput.hpp"

namespace petnook {

class StickHeroScript : public MiniGameFrame {
 public:
  static constexpr float kStickGrowth = 400;       // length units per second of holding
  static constexpr float kStickFallSpeed = 125;    // degrees per second
  static constexpr float kStickLanded = -90;
  static constexpr float kStickHangsDown = -180;
  static constexpr float kWalkSpeed = 3;
  static constexpr float kStickInFront = 0.25f;
  static constexpr float kFirstPlatformX = -3;
  static constexpr float kFirstPlatformScale = 200;
  static constexpr int kGemChancePercent = 10;
  static constexpr float kGemY = -1.75f;
  static constexpr float kSlideInFrom = 7;
  static constexpr float kSlideSpeed = 5;
  static constexpr float kNextPlatformDelay = 1;
  static constexpr int kPointsOnPlatform = 1;
  static constexpr int kPointsOnMarker = 2;
  static constexpr float kFallGravity = 2;
  static constexpr float kPlayDelay = 0.5f;
  static constexpr float kGameOverDelay = 1.5f;

  StickHeroScript();
  ~StickHeroScript() override;

  // ---- designer settings ----
  std::vector<engine::Transform*> platforms;  // used in a cycle; child 0 "PlatformEnd", child 1 "Bonus"
  engine::Transform* stick = nullptr;         // vertical scale = length; child 0 is the tip
  engine::Transform* player = nullptr;
  engine::Transform* collectableDiamond = nullptr;
  engine::Transform* bonus = nullptr;         // the score popup of a marker hit
  float minXplatformDistance = 0, maxXplatformDistance = 0;
  float platformYpos = 0;
  float minPlatformScale = 0, maxPlatformScale = 0;
  // World width the end trigger and the marker keep whatever the platform's width (they are its children).
  float platformEndWidth = 0.06f, markerWidth = 0.2f;
  engine::AudioClipPtr stickFalling, stickFallen, diamondWon, bonusPoint, gameOverClip;

  // ---- run state, static so the pet's and the tip's handlers reach it ----
  static inline StickHeroScript* Instance = nullptr;
  static inline float stickSize = 0;
  static inline float startStickSize = 0;
  static inline bool rotateStick = false;
  static inline bool movePlayer = false;
  static inline bool isSurvival = false;
  static inline bool isDead = false;
  static inline bool moveCam = false;
  static inline engine::Rigidbody2D* playerRB = nullptr;
  static inline engine::Animator* playerAnimator = nullptr;
  static inline engine::Transform* s_stick = nullptr;
  static inline engine::Transform* s_player = nullptr;
  static inline engine::Transform* s_collectableDiamond = nullptr;

  float rotCtrl = 0;  // the stick's angle, 0 upright, negative forwards
  bool stickInDeadPos = false;
  int activePlatformId = 0;
  int platformCtrl = 0;
  bool playerRotated = false;
  bool incStick = false;
  engine::Transform* _prevPlatform = nullptr;
  engine::Transform* _nextPlatform = nullptr;
  engine::Vector3 camStartPos{}, playerStartPos{};
  float playerCamXoffset = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void AddOneScore();
  void AddPoints(int points);
  void AddOneDiamond();
  static void RepositionStick();
  void GameOver() override;
  void GameOverDelayed();
  void GenerateNextPlatform();
  // The pet falls: the run ends.
  void PlayerFalls();
  // Plays the marker hit: its sound and the score popup where the marker is.
  void ShowBonus(engine::Vector3 at);
  void PlayBonusPoint();
  void SetWalking(bool on);
  // The pet hangs upside down under the bridge (its rotation is not 0).
  bool IsFlipped() const;
  void SetFlipped(bool flipped);
  // The platform the pet stands on while the stick is out (the tip does not score on it).
  engine::Transform* PlatformUnderPet() const;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;

 private:
  void SetGameOn();
  void LayOutFirstPlatforms();
  void SetPlatformWidth(engine::Transform* platform, float scaleX);
  engine::Sequence LandingCheck();
  engine::Sequence SlideIn(engine::Transform* next, float finalX);
  engine::Sequence BonusPopup(engine::Vector3 at);
  void SetStickLength(float length);
  void SetStickAngle(float degrees);
  bool PetOverlapsPlatform() const;

  StepInput input_;
  engine::SequenceHandle slide_, popup_;
};

}  // namespace petnook
