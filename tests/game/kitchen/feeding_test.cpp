// Feeding by hand on the real kitchen: the pet takes or refuses what is carried to its mouth, chews,
// and hunger rises a hundredth a frame; the shelf closes up behind the last of a food.
#include "game/core/S_HappinesManager.hpp"
#include "game/core/pet/EyeRotScript.hpp"
#include "game/core/pet/NeckRotScriptNew.hpp"
#include "tests/game/kitchen/kitchen_fixture.hpp"

using namespace petnook;
using petnook::testing::KitchenTest;
using engine::SettingsStore;

namespace {
using FeedingTest = KitchenTest;
}  // namespace

// Carries food from the shelf to the pet's mouth with a simulated finger, lets frames run, then
// reads the meters, the owned counts and the plates. StartKitchen comes first in every test, as it
// sets shop. Own stores a count and refreshes the shelf, so counts written directly must come
// before an Own call to be shown. Drag lets go at its target or holds on, which lets a test look
// at the pet in mid-drag. The hunger level is a static that the tests set to a known value before
// they feed.
TEST_F(FeedingTest, FoodRestoringTenRaisesHungerElevenHundredthsOneAFrameUpToFull) {
  StartKitchen();
  struct Case {
    float hunger, after;
  };
  // Restoring 10 adds 0.11, so 0.5 ends at 0.61, while 0.94 would reach 1.05 and is held at 1.
  for (const Case& c : {Case{0.5f, 0.61f}, Case{0.94f, 1.0f}}) {
    SCOPED_TRACE(c.hunger);
    // Set on the live entry, so the expected sums do not depend on the shipped value.
    shop->fruits[3].restores = 10;
    Own(FoodList::Fruits, 3, 1);
    S_HungerManager::currentHungerLevel = c.hunger;
    const int xp = CoinAndLevelManager::xp;
    Drag(PictureOnPlate(0), Mouth());
    ASSERT_TRUE(harness->RunUntil([&] { return S_HungerManager::currentHungerLevel > c.hunger; }, 2));
    // One step a frame: the meal is under way, not done.
    EXPECT_LT(S_HungerManager::currentHungerLevel, c.after - 0.005f);
    EXPECT_TRUE(l->hungerPercent->gameObject()->activeSelf());
    harness->Seconds(3);
    // The meters fall with the tick meanwhile, a little.
    EXPECT_NEAR(S_HungerManager::currentHungerLevel, c.after, 0.006f);
    // The gain is the same in both cases: hunger stopping at full does not cut the experience
    // earned.
    EXPECT_EQ(CoinAndLevelManager::xp, xp + 10);
  }
}

TEST_F(FeedingTest, ANearlyFullPetRefusesFoodButDrinksAHappinessPotion) {
  StartKitchen();
  struct Case {
    FoodList list;
    int index;
    float hunger;
    bool eaten;
  };
  // The pair at 0.95 and 0.94 pins the limit for ordinary food. Potion 2 is refused at 0.95 as
  // well, while potion 3 is taken even at 0.99.
  for (const Case& c : {Case{FoodList::Fruits, 0, 0.95f, false}, Case{FoodList::Fruits, 0, 0.94f, true},
                        Case{FoodList::Potions, 2, 0.95f, false}, Case{FoodList::Potions, 2, 0.5f, true},
                        Case{FoodList::Potions, 3, 0.99f, true}}) {
    SCOPED_TRACE(shop->List(c.list)[static_cast<size_t>(c.index)].Name + " at " + std::to_string(c.hunger));
    // Emptying every list leaves the food given next as the only one owned, so it stands on plate
    // 0 in each pass.
    for (const FoodListInfo& info : kFoodLists)
      for (Food& f : shop->List(info.list)) f.itemsOwned = 0;
    Own(c.list, c.index, 2);
    S_HungerManager::currentHungerLevel = c.hunger;
    S_HappinesManager::currentHappinesLevel = 0.5f;
    engine::GameObject* food = PictureOnPlate(0);
    const engine::Vector2 home = engine::ui::RectTransform::Of(food)->anchoredPosition;
    // The finger stays down because the pet makes up its mind when the food is over its mouth,
    // before the drop.
    Drag(food, Mouth(), false);
    EXPECT_EQ(PetState(), c.eaten ? "miv_jedepocetna" : "necejede");
    harness->Release();
    harness->Seconds(2);
    // Two were given, so a meal leaves one and a refusal leaves both.
    EXPECT_EQ(shop->List(c.list)[static_cast<size_t>(c.index)].itemsOwned, c.eaten ? 1 : 2);
    if (!c.eaten) {
      EXPECT_EQ(engine::ui::RectTransform::Of(food)->anchoredPosition, home) << "slid back to its plate";
    }
    if (c.eaten && c.list == FoodList::Potions && c.index == 3) {
      EXPECT_NEAR(S_HappinesManager::currentHappinesLevel, 1, 0.001f);
    }
    // Extra time for the meal to finish, so that the next case does not start while the pet still
    // chews.
    harness->Seconds(2);
  }
}

TEST_F(FeedingTest, ADropAwayFromTheMouthSlidesTheFoodHomeAndEatsNothing) {
  StartKitchen();
  Own(FoodList::Fruits, 0, 1);
  S_HungerManager::currentHungerLevel = 0.3f;
  engine::GameObject* food = PictureOnPlate(0);
  const engine::Vector2 home = engine::ui::RectTransform::Of(food)->anchoredPosition;
  // 0.3 world units are 30 reference pixels: 40 below the mouth is too far.
  Drag(food, Mouth() + engine::Vector2{0, 40});
  harness->Seconds(1);
  EXPECT_EQ(engine::ui::RectTransform::Of(food)->anchoredPosition, home);
  EXPECT_EQ(shop->fruits[0].itemsOwned, 1);
  // The margin covers the slow fall of the meter but is smaller than a single 0.01 step of a meal.
  EXPECT_NEAR(S_HungerManager::currentHungerLevel, 0.3f, 0.003f);
  EXPECT_TRUE(EatableFoodScript::canDrag);
}

TEST_F(FeedingTest, TheLastOneOfAFoodTakesItsPlateAndTheOthersCloseUp) {
  StartKitchen();
  S_HungerManager::currentHungerLevel = 0.2f;
  shop->fruits[0].itemsOwned = 1;   // Apple
  shop->fruits[1].itemsOwned = 3;   // Banana
  // This one call also puts the apple and bananas set above on the shelf. They fill the plates in
  // list order: Apple, Banana, Carrot.
  Own(FoodList::Vegetables, 0, 2);  // Carrot
  ASSERT_EQ(KitchenShopScript::ownedFood.size(), 3u);
  Feed(0);
  ASSERT_EQ(KitchenShopScript::ownedFood.size(), 2u);
  EXPECT_EQ(KitchenShopScript::ownedFood[0]->Name, "Banana");
  // The count is saved under the list's name and the entry's index. The default of -1 tells a
  // saved zero from a value that was never written.
  EXPECT_EQ(SettingsStore::GetInt("Fruits0", -1), 0);
  // Banana and Carrot now stand on the first two plates, the third is empty.
  EXPECT_EQ(shop->plates[0]->name, "0");
  EXPECT_EQ(shop->plates[1]->name, "1");
  EXPECT_FALSE(shop->plates[2]->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(shop->plates[0]->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text, "3");
}

TEST_F(FeedingTest, OnlyOneFoodIsInTheMouthAtATime) {
  StartKitchen();
  S_HungerManager::currentHungerLevel = 0.1f;
  shop->fruits[0].itemsOwned = 2;
  Own(FoodList::Fruits, 1, 2);
  Drag(PictureOnPlate(0), Mouth());
  // canDrag is shared by all foods and stays false from the drop until the meal is over, which is
  // what turns the second food away.
  EXPECT_FALSE(EatableFoodScript::canDrag);
  Drag(PictureOnPlate(1), Mouth());
  harness->Seconds(4);
  EXPECT_EQ(shop->fruits[0].itemsOwned, 1);
  EXPECT_EQ(shop->fruits[1].itemsOwned, 2) << "picked up while the pet chewed: not taken";
  EXPECT_TRUE(EatableFoodScript::canDrag);
}

TEST_F(FeedingTest, LeavingTheKitchenMidDragPutsTheFoodBackAndFreesThePetsGaze) {
  StartKitchen();
  shop->fruits[0].itemsOwned = 1;
  shop->fruits[1].itemsOwned = 1;
  // Fruits 0, 1 and 3 now stand on plates 0, 1 and 2, so the loop below carries the first and then
  // the last of them.
  Own(FoodList::Fruits, 3, 1);
  // The plates before the carried one are put away first as the kitchen goes: the carried food must
  // still find its way home.
  for (int plate : {0, 2}) {
    SCOPED_TRACE(plate);
    engine::GameObject* food = PictureOnPlate(plate);
    const engine::Vector2 home = engine::ui::RectTransform::Of(food)->anchoredPosition;
    Drag(food, Mouth() + engine::Vector2{-120, 60}, false);
    EXPECT_NE(engine::ui::RectTransform::Of(food)->anchoredPosition, home);
    EXPECT_TRUE(static_cast<bool>(EyeRotScript::target));
    EXPECT_TRUE(static_cast<bool>(NeckRotScriptNew::target));
    // The finger is still down here, so the food must go home because the kitchen closes and not
    // because of a drop.
    l->GoToLivingRoom();
    harness->Frames(1);
    EXPECT_EQ(engine::ui::RectTransform::Of(food)->anchoredPosition, home);
    EXPECT_FALSE(static_cast<bool>(EyeRotScript::target));
    EXPECT_FALSE(static_cast<bool>(NeckRotScriptNew::target));
    // Letting go only now must not feed the pet: the counts are checked again after the return to
    // the kitchen.
    harness->Release();
    harness->Frames(2);
    l->GoToKitchen();
    harness->Frames(2);
    EXPECT_EQ(shop->fruits[0].itemsOwned, 1);
    EXPECT_EQ(shop->fruits[3].itemsOwned, 1);
    EXPECT_EQ(engine::ui::RectTransform::Of(PictureOnPlate(plate))->anchoredPosition, home);
  }
}

TEST_F(FeedingTest, ThePetsEyesFollowTheCarriedFood) {
  StartKitchen();
  Own(FoodList::Fruits, 0, 1);
  engine::GameObject* food = PictureOnPlate(0);
  Drag(food, Mouth() + engine::Vector2{-200, 0}, false);
  // The eye is given twenty frames to turn before its pupil is measured.
  harness->Frames(20);
  auto* eye = l->leftEye->GetComponent<EyeRotScript>();
  ASSERT_NE(eye, nullptr);
  ASSERT_NE(eye->pupil, nullptr);
  EXPECT_LT(eye->pupil->localPosition.x, -0.01f) << "the food is to the left of the pet";
  harness->Release();
  harness->Frames(1);
}
