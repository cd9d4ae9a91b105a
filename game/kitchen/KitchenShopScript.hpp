#pragma once
// The kitchen's food economy: the food catalogue's lists and how many of each food the player owns, the
// food shop behind the fridge (category list, the items of one category with a cart, the potions page),
// the shelf of plates the player feeds the pet from, and the eating itself.
//
// One instance lives on the kitchen menu of the main scene and registers itself as `Instance`. Its
// operations are split over KitchenShopScript.cpp (lists, stored counts, opening and closing the shop),
// KitchenShopBuying.cpp, KitchenShelf.cpp and KitchenEating.cpp.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kitchen/Food.hpp"
#include "game/kitchen/FoodCatalogue.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class ScrollRectSnap;

class KitchenShopScript : public engine::Component {
 public:
  KitchenShopScript();
  ~KitchenShopScript() override;

  static inline KitchenShopScript* Instance = nullptr;

  // ---- the catalogue (filled by the scene from assets/Food.json; an entry's stored count depends on its
  // position in its list) ----
  std::vector<Food> fruits, vegetables, fastFood, deserts, meals, drinks, potions, mixerFood;
  std::vector<Food>& List(FoodList list);

  // The list whose items are on screen: the open category or `potions`.
  std::vector<Food>* importedFood = nullptr;
  // Every entry the player owns, in the stored order of the lists; these are the catalogue's own entries.
  static inline std::vector<Food*> ownedFood;
  // The level the open category needs.
  static inline int32_t requiredLevelToUse = 0;
  // For each of the first nine slots: how many of its five copies were bought in this visit.
  int id0ctrl = 0, id1ctrl = 0, id2ctrl = 0, id3ctrl = 0, id4ctrl = 0, id5ctrl = 0, id6ctrl = 0, id7ctrl = 0, id8ctrl = 0;
  int& IdCtrl(int slot);
  int itemsInBasket = 0;  // next free cart place
  int tmpFoodId = 0;      // the slot whose video is playing
  bool watchedVideo = false;  // set only while a video grant is carried out

  // ---- the shelf ----
  engine::GameObject* plateHolder = nullptr;  // the row of four plates (three shown, one spare)
  std::vector<engine::GameObject*> plates;
  std::array<int, 3> displayedItemOnPos{};  // the ownedFood index on each shown plate
  engine::GameObject* plateTransformToMoveOut = nullptr;
  engine::GameObject* plateTransformToMoveIn = nullptr;
  bool canClick = true;  // no shelf animation runs
  static constexpr float kPlateSize = 120;

  // ---- feeding ----
  engine::ui::RectTransform* petMouth = nullptr;
  static inline engine::ui::RectRef s_petMouth;    // the mouth target the food flies into
  engine::GameObject* eyeLookTarget = nullptr;     // carried by the dragged food; its child is the neck's target
  engine::AudioClipPtr chewSound, refuseSound;     // the crunch of a bite, the pet pushing food away

  // ---- the shop's objects ----
  engine::GameObject *kitchen = nullptr, *shopPanel = nullptr, *categories = nullptr, *foodDisplayMenu = nullptr,
                     *potionsMenu = nullptr, *cart = nullptr, *Lock = nullptr, *mixerMenu = nullptr;
  engine::ui::Text *reqLevelDisplay = nullptr, *categoryName = nullptr, *coinDisplay = nullptr, *gemDisplay = nullptr;
  engine::SpritePtr coinSprite, diamondSprite;
  std::vector<engine::ui::Image*> itemDisplays;       // five per slot: slot k uses 5k to 5k+4
  std::vector<engine::GameObject*> priceDisplays;     // the buy buttons: price text, currency icon, restore text
  std::vector<engine::GameObject*> watchVideoButtons;
  std::vector<engine::GameObject*> slotFrames;        // the slots' panels; those past the category's foods hide
  std::vector<engine::ui::Image*> potionDisplays;
  std::vector<engine::ui::Image*> basketItemDisplays;  // the cart places
  engine::Template flyingItemTemplate;                 // an image carrying ShopPanelDropdownFood
  engine::ui::Button *plusButton = nullptr, *nextButton = nullptr, *prevButton = nullptr;
  ScrollRectSnap* foodPages = nullptr;  // the category's pages of slots
  int slotsPerPage = 3;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- stored counts ----
  void LoadOwnedFood();
  void SaveBoughtFood();

  // ---- the shop's levels ----
  void ShowKitchenShopMenu();
  void ShowFruits();
  void ShowVegetables();
  void ShowFastFood();
  void ShowDeserts();
  void ShowMeals();
  void ShowDrinks();
  void ShowPotions();
  void CloseSpecificCategoryDisplay();
  void ShowKitchen();
  void ShowKitchenWindow();
  void UpdateCurrencyDisplay();
  bool ShopShown() const;

  // ---- buying (KitchenShopBuying.cpp) ----
  void BuyFood(int id);
  void WatchVideoToUnlock(int id);
  void AddFood();
  void AddMixerFoodToOwnedFoodList(int index);

  // ---- the shelf (KitchenShelf.cpp) ----
  void UpdatePlateDisplays();
  void NextPlate();
  void PreviousPlate();
  engine::Sequence AnimatePlate(engine::GameObject* outgoing, engine::GameObject* incoming, bool atEnd, int foodIndex);
  static int ClampAndModifDisplayedItemsValues(int x, int max, bool inc);
  // The plate (a child of the row) named with this ownedFood index, or null.
  engine::GameObject* PlateShowing(int ownedIndex) const;

  // ---- eating (KitchenEating.cpp) ----
  void EatFood(int index);
  engine::Sequence IncreaseHunger(int index);
  void PlayRefuseSound();

  static void Reset();

 private:
  void OpenCategory(FoodList list);
  void DisplayCategorieItems();
  void HideSlots();
  void ClearCart();
  void ShowPlate(engine::GameObject* plate, int ownedIndex);
  void LinkToHouse(bool linked);
};

}  // namespace petnook
