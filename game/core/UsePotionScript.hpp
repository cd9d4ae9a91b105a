#pragma once
// The potion panel: offers the potion the main scene chose (LevelManagerScript::potionToUseId) for a
// rewarded video when the host has one ready, otherwise for gems, and closes itself after any choice.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace petnook {

class UsePotionScript : public engine::Component {
 public:
  UsePotionScript();

  // ---- designer settings ----
  engine::ui::Button* closeMenu = nullptr;
  engine::ui::Button* buyWithAd = nullptr;
  engine::ui::Button* buyWithGems = nullptr;  // its first child is the label with the gem price
  // The picture of the offered potion, by potion id (hunger, all needs, sleep, happiness).
  engine::ui::Image* potionPicture = nullptr;
  std::vector<engine::SpritePtr> potionSprites;

  static inline int32_t happinesPotionPrice = 3;
  static inline int32_t hungerPotionPrice = 6;
  static inline int32_t sleepPotionPrice = 5;
  // The open panel sells for gems: no video was ready when it opened.
  static inline bool useGems = false;

  static constexpr float kVideoCheckDelay = 0.5f;
  static constexpr float kCloseAnimationLength = 0.5f;

  // Each time the panel is shown it sets itself up for the offered potion.
  void OnEnable() override;
  void SetUp();

  void HappinessDelayed();
  void HugnerDelayed();
  void SleepDelayed();
  // The video checks: the potion only if the host reported the video as watched to the end.
  void DrinkHappiness();
  void DrinkHunger();
  void DrinkSleep();
  void PlayAnimReverse();
  void DestroyMenu();

  static void Reset();

 private:
  void PriceLabel(int32_t price);
  void ShowPicture();
};

}  // namespace petnook
