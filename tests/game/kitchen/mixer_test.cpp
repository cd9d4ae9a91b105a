// The meal mixer on the real kitchen: ingredients narrow the recipes down, a recipe completes on its last
// different ingredient and is paid when that ingredient lands in the mixer.
#include "game/kitchen/ScrollRectSnapMixer.hpp"
#include "tests/game/kitchen/kitchen_fixture.hpp"

using namespace petnook;
using petnook::testing::KitchenTest;
using engine::SettingsStore;

namespace {
// Runs the meal mixer in the real kitchen and follows the recipe cards, the coins and the shelf.
// OpenMixer comes first in every test: it starts the kitchen, opens the menu by its button and
// sets mixer. Ingredients go in through Put, which waits until they land, or straight through
// CheckIfHasIngredient when a test must look while one is still flying. The waits matter, because
// a finished meal is owned as soon as its last ingredient is tapped, but is paid for when that
// lands or when the mixer is closed.
class MixerTest : public KitchenTest {
 protected:
  void OpenMixer() {
    StartKitchen();
    Click("ShowMixerMenu");
    mixer = l->mixerMenu->GetComponent<MixerMenuScript>();
    // A failed assertion returns from this helper only; the calling test would carry on with a
    // null mixer.
    ASSERT_NE(mixer, nullptr);
  }
  // Taps the ingredient (wherever its page is) and lets it land.
  void Put(const std::string& ingredient) {
    mixer->CheckIfHasIngredient(ingredient);
    // Longer than the flight takes. Without the wait the next ingredient would be refused, since
    // the mixer takes one at a time.
    harness->Seconds(1.3);
  }
  int CardsShown() const {
    int n = 0;
    for (auto* card : mixer->meals) n += card->activeSelf();
    return n;
  }
  // Gives -1 for a name that is not among the mixer's meals, so a result must be checked before it
  // is used as an index.
  int MealIndex(const std::string& meal) const {
    for (size_t i = 0; i < shop->mixerFood.size(); ++i)
      if (shop->mixerFood[i].Name == meal) return static_cast<int>(i);
    return -1;
  }
  MixerMenuScript* mixer = nullptr;
};
}  // namespace

TEST_F(MixerTest, ARecipeCompletesOnItsLastIngredientAndIsPaidWhenItLands) {
  OpenMixer();
  const int meal = MealIndex("Fruit Salad");  // Banana, Strawberry, Sugar for 40
  ASSERT_GE(meal, 0);
  CoinAndLevelManager::totalCoins = 100;
  Put("Banana");
  Put("Strawberry");
  Put("Strawberry");  // already in: counts for nothing
  // Three taps but two different ingredients, so the recipe still lacks its third.
  EXPECT_EQ(mixer->activeIngredients, 2);
  EXPECT_FALSE(mixer->madeItem);
  mixer->CheckIfHasIngredient("Sugar");
  EXPECT_TRUE(mixer->madeItem);
  EXPECT_EQ(shop->mixerFood[static_cast<size_t>(meal)].itemsOwned, 1);
  EXPECT_EQ(SettingsStore::GetInt("MixerFood" + std::to_string(meal), -1), 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 100) << "paid when the sugar lands, not before";
  harness->Seconds(1.3);
  EXPECT_FALSE(mixer->objectMoving);
  // 100 coins less the price of 40. The next line checks that the new total was saved too, not
  // just changed in memory.
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 60);
  EXPECT_EQ(SettingsStore::GetInt("coins", -1), 60);
  harness->Seconds(2);
  EXPECT_TRUE(mixer->mealDoneDisplay->gameObject()->activeInHierarchy()) << "the finished meal is on show";
  EXPECT_TRUE(mixer->resetButton->activeInHierarchy()) << "and the reset button leads to the next one";

  Click("CloseMixerMenu");
  EXPECT_TRUE(l->character->activeSelf());
  ASSERT_EQ(KitchenShopScript::ownedFood.size(), 1u);
  EXPECT_EQ(KitchenShopScript::ownedFood[0]->Name, "Fruit Salad");
  EXPECT_TRUE(PictureOnPlate(0)->activeInHierarchy());
}

TEST_F(MixerTest, ClosingTheMixerWhileTheLastIngredientFliesStillPaysForTheMeal) {
  OpenMixer();
  const int meal = MealIndex("Fruit Salad");
  ASSERT_GE(meal, 0);
  CoinAndLevelManager::totalCoins = 100;
  Put("Banana");
  Put("Strawberry");
  mixer->CheckIfHasIngredient("Sugar");
  harness->Frames(3);
  // Makes sure that the sugar is still in the air after three frames; otherwise closing the menu
  // would prove nothing about an unfinished flight.
  ASSERT_TRUE(mixer->objectMoving);
  Click("CloseMixerMenu");
  EXPECT_EQ(shop->mixerFood[static_cast<size_t>(meal)].itemsOwned, 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 60) << "the meal on the shelf is paid for";
  EXPECT_EQ(SettingsStore::GetInt("coins", -1), 60);
  // Opening the mixer again and waiting longer than a flight would bring out a second payment,
  // leaving 20 coins in place of 60.
  Click("ShowMixerMenu");
  harness->Seconds(1.5);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 60) << "and paid once";
  EXPECT_FALSE(mixer->movingObject->gameObject()->activeSelf());
}

TEST_F(MixerTest, TooFewCoinsMakeNothingAndTheMixerStartsOver) {
  OpenMixer();
  // Ten short of the meal's price, so the last ingredient brings a message and no meal.
  CoinAndLevelManager::totalCoins = 30;
  Put("Banana");
  Put("Strawberry");
  Put("Sugar");
  EXPECT_EQ(NotificationText(), "Sorry, you dont have enought coins to make this item!");
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 30);
  EXPECT_EQ(shop->mixerFood[static_cast<size_t>(MealIndex("Fruit Salad"))].itemsOwned, 0);
  // The mixer clears itself a little after the message, so the empty state can only be checked
  // after this pause.
  harness->Seconds(0.6);
  EXPECT_EQ(mixer->activeIngredients, 0);
  EXPECT_EQ(CardsShown(), static_cast<int>(mixer->meals.size()));
}

TEST_F(MixerTest, TheFirstIngredientRemovesTheRecipesWithoutItAndFewLeftLockBrowsing) {
  OpenMixer();
  Put("Milk");  // Pancakes and Milkshake
  EXPECT_EQ(CardsShown(), 2);
  for (auto* card : mixer->meals)
    if (card->activeSelf()) {
      // The two cards left must be the right two: each has a place for milk.
      EXPECT_NE(MixerMenuScript::SlotOf(card, "Milk"), nullptr);
    }
  EXPECT_FALSE(mixer->nextMealButton->interactable);
  EXPECT_FALSE(mixer->previousMealButton->interactable);
  // An ingredient no recipe left takes: every card goes and the mixer says no.
  Put("Fish");
  EXPECT_EQ(CardsShown(), 0);
  Click("SetMealsBackToDefaultState");
  EXPECT_EQ(CardsShown(), static_cast<int>(mixer->meals.size()));
  EXPECT_TRUE(mixer->nextMealButton->interactable);
  // The loop leaves out each card's last child, and TickOf gives null for children that have no
  // tick; those are passed over.
  for (auto* card : mixer->meals)
    for (int i = 0; i + 1 < card->transform()->childCount(); ++i)
      if (auto* tick = MixerMenuScript::TickOf(card->transform()->GetChild(i)->gameObject())) {
        EXPECT_FALSE(tick->activeSelf());
      }
}

TEST_F(MixerTest, AnIngredientTappedWhileAnotherFliesIsRefused) {
  OpenMixer();
  mixer->CheckIfHasIngredient("Egg");
  ASSERT_TRUE(mixer->objectMoving);
  mixer->CheckIfHasIngredient("Milk");
  // Still one: the milk was dropped, not queued up behind the egg.
  EXPECT_EQ(mixer->activeIngredients, 1);
  harness->Seconds(1.3);
  EXPECT_FALSE(mixer->objectMoving);
  EXPECT_FALSE(mixer->movingObject->gameObject()->activeSelf());
}

TEST_F(MixerTest, RecipesRotateAndIngredientPagesWrapBothWays) {
  OpenMixer();
  auto* holder = mixer->mealHolder;
  // The card in front is the holder's last child, so going to the next meal moves it to index 0
  // and the one before it comes to the front.
  auto top = [&] { return holder->GetChild(holder->childCount() - 1)->gameObject(); };
  engine::GameObject* first = top();
  Click("NextMeal");
  EXPECT_NE(top(), first);
  EXPECT_EQ(holder->GetChild(0)->gameObject(), first) << "the front card went to the back";
  Click("PreviousMeal");
  EXPECT_EQ(top(), first);

  const int pages = static_cast<int>(mixer->ingredientsGroups.size());
  // Pages show in pairs, and with a single pair wrapping round would look the same as not moving
  // at all.
  ASSERT_GE(pages, 4);
  auto shown = [&] {
    std::vector<int> s;
    for (int p = 0; p < pages; ++p)
      if (mixer->ingredientsGroups[static_cast<size_t>(p)]->activeSelf()) s.push_back(p);
    return s;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
  mixer->PreviousIngredientGroup();
  EXPECT_EQ(shown(), (std::vector<int>{pages - 2, pages - 1}));
  mixer->NextIngredientGroup();
  EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
  // One step for each pair makes a full circle: with six pages, three steps lead back to pages 0
  // and 1.
  for (int i = 0; i < pages / 2; ++i) mixer->NextIngredientGroup();
  EXPECT_EQ(shown(), (std::vector<int>{0, 1})) << "forwards from the last pair is the first";
}

TEST_F(MixerTest, ThePageArrowsWalkEveryIngredientPageInTurn) {
  OpenMixer();
  const int pages = static_cast<int>(mixer->ingredientsGroups.size());
  for (int step = 0; step < pages; ++step) {
    // The sum of ctrl and the pager's target is the page's place among all pages, so it must grow
    // by one with each click, also where one pair gives way to the next.
    EXPECT_EQ(mixer->ctrl + mixer->ingredientPager->TargetPage(), step);
    Click("NextIngredientPage");
    harness->Seconds(0.5);
  }
  EXPECT_EQ(mixer->ctrl + mixer->ingredientPager->TargetPage(), 0);
  Click("PreviousIngredientPage");
  harness->Seconds(0.5);
  // One step back from page 0 wraps to the end; with six pages that is page 5.
  EXPECT_EQ(mixer->ctrl + mixer->ingredientPager->TargetPage(), pages - 1);
}

TEST_F(MixerTest, TheBackKeyClosesTheMixerBeforeAnythingElseInTheKitchen) {
  OpenMixer();
  EXPECT_FALSE(l->character->activeSelf());
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(l->mixerMenu->activeSelf());
  EXPECT_TRUE(l->character->activeSelf());
  // A single press closes the mixer and goes no further, so the exit menu must not have opened as
  // well.
  EXPECT_FALSE(l->exitMenu->activeSelf());
}
