#pragma once
// Food sorting: pictures of food fall from the top towards a row of baskets, each basket for one kind. A tap
// on the basket that matches the lowest falling item sends it there for a point; a wrong basket, or an item
// that reaches the bottom, costs one of five lives. Levels add baskets and speed; now and then a bonus gem
// floats up to be tapped.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"

namespace petnook {

class MovingObj;

// One level of the table: how many baskets, the total score that must be exceeded to go on, and how fast.
struct FoodSortLevel {
  int activeButtons = 2;
  int collectsReq = 0;
  float spawnRate = 1;  // seconds between items
  float speed = 1;      // falling speed, world units per second
};

class FoodSortingMain : public MiniGameFrame {
 public:
  static constexpr int kLives = 5;
  static constexpr float kSortedSpeedFactor = 10;   // a sorted item flies to its basket this much faster
  static constexpr float kFallBelowBasket = 5;      // an item falls towards a point this far under the baskets
  static constexpr float kBasketHeightPerWidth = 0.6666666f;
  static constexpr float kPicturePerHeight = 0.666666f;
  static constexpr float kBackgroundAbove = 0.45f;  // times the basket's width
  static constexpr float kBackgroundHeight = 200;
  static constexpr float kLevelUpPause = 3;
  static constexpr float kLevelUpDelay = 0.75f;
  static constexpr float kWrongFlash = 0.25f;
  static constexpr int kGemPercent = 5;
  static constexpr float kGemLowest = 450, kGemHighest = 1000;  // reference pixels above the bottom
  static constexpr float kGemLifetime = 4;
  static constexpr float kGemRise = 30;  // reference pixels a second: the gem floats up while it waits

  FoodSortingMain();
  ~FoodSortingMain() override;

  // ---- designer settings ----
  std::vector<engine::Transform*> spawnPoints;  // along the top
  engine::GameObject* basketRow = nullptr;      // the game display's first child, across the bottom
  std::vector<engine::ui::Button*> categoryButtons;    // child 0 is the basket's picture
  std::vector<engine::ui::Image*> comparisonImages;    // the food each basket takes
  std::vector<engine::GameObject*> basketBgs;
  std::vector<engine::SpritePtr> fruitSprites;  // food n belongs to basket n
  std::vector<std::string> fruitNames;
  std::vector<MovingObj*> movingObjects;        // the pool of falling items
  std::vector<FoodSortLevel> levels;
  engine::Transform* bottom = nullptr;          // the trigger that catches unsorted items
  engine::GameObject* levelUpPanel = nullptr;
  engine::ui::Text* levelUpText = nullptr;
  engine::GameObject* bonusDiamond = nullptr;
  engine::ui::Text* lifesDisplay = nullptr;
  engine::AudioClipPtr goodSort, badSort, diamondWon;

  // ---- run state ----
  static inline FoodSortingMain* Instance = nullptr;
  static inline int activeButtons = 0;
  static inline float movingSpeed = 0;
  static inline int numberOfLifes = 0;
  static inline int collectCtrl = 0;  // index in spawnedObjects of the lowest item still to sort
  std::vector<MovingObj*> spawnedObjects;
  int currLevel = 0;
  float spawnSpeed = 0;
  int ctrl = 0;            // next pool item
  bool calledLvlUp = false;
  MovingObj* imgToReset = nullptr;

  void Awake() override;

  void SortItems(int basketId);
  void CollectDiamond();
  void LoadLevel(int level);
  void GenerateMovingObjects();
  void DelayedLvlUp();
  void RemoveOneLife();
  void AddOneScore();
  void SetColorToNormal();
  void DeactivateDiamond();
  void GameOver() override;
  void PlayGoodSort();
  void PlayBadSort();

  // An unsorted item reached the bottom.
  void ItemReachedBottom(MovingObj& item);
  // The lowest item still to sort, or null.
  MovingObj* LowestItem() const;
  MiniGameStatus Status() const override;

  static void Reset();

 protected:
  void ResetRun() override;
  void GameUpdate() override;

 private:
  void LayOutBaskets();
  void HideItems();
  engine::Vector3 WorldOf(engine::GameObject* uiObject) const;
  engine::Sequence ShowLevelUpThenSpawn();

  engine::SequenceHandle levelUp_;
};

}  // namespace petnook
