#pragma once
// The meal mixer: a kitchen panel where the player cooks by tapping ingredients. Several recipe cards are
// on display; each tapped ingredient flies into the mixer, ticks itself off on every card that has it and
// removes every card that has not. A card with all its ingredients ticked is a finished meal: it joins the
// player's food (the shop's mixer meals) and its price is paid in coins when the last ingredient lands.
//
// A recipe card's children are its ingredient slots (named after the ingredient, a tick mark as first
// child) and decoration; its last child is no slot. Seven children make a three-ingredient recipe, nine a
// four-ingredient one.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class ScrollRectSnapMixer;

class MixerMenuScript : public engine::Component {
 public:
  MixerMenuScript();

  std::vector<engine::GameObject*> meals;  // the recipe cards, recipe i making mixer meal i
  std::vector<int32_t> mealTotalPrices;
  std::vector<engine::SpritePtr> doneMealsSprites;
  std::vector<engine::ui::RectTransform*> ingredientsPositions;  // the ingredient buttons' pictures
  std::vector<engine::GameObject*> ingredientsGroups;            // ingredient pages, shown two at a time
  engine::ui::RectTransform* mealHolder = nullptr;
  engine::ui::Button *nextMealButton = nullptr, *previousMealButton = nullptr;
  engine::ui::RectTransform* movingObject = nullptr;  // the flying ingredient
  engine::ui::RectTransform *mixerPos = nullptr, *mixerPosLast = nullptr;
  engine::ui::Image* mealDoneDisplay = nullptr;
  engine::GameObject *mealDoneEffect = nullptr, *mixerHolder = nullptr, *midPoint = nullptr;
  engine::GameObject* resetButton = nullptr;  // carries an animator ("NullState", "CurrencyHolderAnim")
  engine::AudioClipPtr mixerSound, plateSound;
  // The panel's coins: the house's displays stay under the panel, so it shows its own.
  engine::ui::Text* coinDisplay = nullptr;
  ScrollRectSnapMixer* ingredientPager = nullptr;  // swipes between the two pages on show
  // One dot per ingredient page; the page in view is lit.
  std::vector<engine::ui::Image*> pageDots;
  engine::SpritePtr pageDotOn, pageDotOff;

  float time = 0;
  int activeIngredients = 0;
  bool objectMoving = false;
  bool gotToFirstPos = false;
  bool madeItem = false;
  int price = 0;
  int ctrl = 0;

  static constexpr float kShrinkDistance = 100;
  static constexpr const char* kNotEnoughCoins = "Sorry, you dont have enought coins to make this item!";

  void Awake() override;
  void Update() override;

  void ShowMixerMenu();
  void SetMealsBackToDefaultState();
  void CheckIfHasIngredient(const std::string& ingredient);
  void NextMeal();
  void PreviousMeal();
  void NextIngredientGroup();
  void PreviousIngredientGroup();
  // The page arrows: the other page of the pair on show, then on to the next (or previous) pair.
  void NextIngredientPage();
  void PreviousIngredientPage();
  void CloseMixerMenu();
  void PlayMixerSound();
  void PlayPlateSound();

  // The card's slot for this ingredient, or null.
  static engine::GameObject* SlotOf(engine::GameObject* card, const std::string& ingredient);
  static engine::GameObject* TickOf(engine::GameObject* slot);

 private:
  void Fly();
  void Landed();
  void ShowPages(bool shown);
  void LightPageDot();
  void RefreshCoins();
  engine::Animator* PanelAnimator() const;
};

}  // namespace petnook
