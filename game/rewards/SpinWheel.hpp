#pragma once
// The prize wheel: twelve segments under a pointer at the top. One spin per opening runs the wheel down on
// an easing curve, stops it on a segment and pays that segment's prize.
//
// Angles: rotation about the screen axis in degrees, counter-clockwise positive. Segment k is centred
// 30 x k degrees clockwise from the wheel's top, so at rotation 30 x k it sits under the pointer.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine::ui {
class Button;
}

namespace petnook {

class SpinWheel : public engine::Component {
 public:
  SpinWheel();

  // ---- designer settings ----
  std::vector<int> prize;                             // only its length counts: the number of segments
  std::vector<engine::AnimationCurve> animationCurves;  // the spin runs on the third
  engine::GameObject *coinsOrDiamondsWon = nullptr, *potionWons = nullptr, *jackpotWon = nullptr;
  engine::SpritePtr coinSprite, diamondSprite, happinesPotion, hungerPotion;
  engine::GameObject* wheelHolder = nullptr;
  engine::GameObject* itemWonBg = nullptr;
  engine::GameObject* rotatingItemWonBg = nullptr;
  engine::ui::Button *spinButton = nullptr, *claimButton = nullptr, *closeButton = nullptr;

  // ---- this spin ----
  int anglePerItem = 0;
  int randomTime = 0;
  int itemNumber = 0;

  static constexpr int kSpinCurve = 2;
  static constexpr float kPrizeDelay = 1.1f;
  static constexpr float kBackdropTurnPerSecond = -5;

  void OnEnable() override;
  void Update() override;

  void StartSpinning();
  void Claim();
  void Close();
  void SetSprites(engine::GameObject* trans, const engine::SpritePtr& sprt, int amount);
  engine::Sequence SpinTheWheel(float time, float maxAngle);

  // The wheel's rotation (degrees, 0 up to 360).
  float Rotation() const;
  void SetRotation(float degrees);
  // The segment under the pointer at this rotation.
  int SegmentAt(float degrees) const;
  // Pays the prize of a segment, shows it and logs what was won.
  void PayPrize(int index);

  // ---- the running spin, for tests and the developer panel ----
  bool spinning() const { return spinning_; }
  float spinDuration() const { return spinDuration_; }
  // The segment the last spin stopped on, or -1 before a spin.
  int prizeIndex() const { return prizeIndex_; }
  bool prizeShown() const { return prizeShown_; }

 private:
  bool spinning_ = false;
  bool prizeShown_ = false;
  float spinDuration_ = 0;
  int prizeIndex_ = -1;
};

}  // namespace petnook
