// The food shop on the real main scene: buying for coins, gems and videos, the five-copy slots, the cart,
// the level lock and the stored counts.
#include "engine/core/host_bridge.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/shell/AdManager.hpp"
#include "tests/game/kitchen/kitchen_fixture.hpp"

using namespace petnook;
using petnook::testing::KitchenTest;
using engine::SettingsStore;

namespace {
// The helpers read the shop through activeInHierarchy, so something whose parent is hidden counts
// as not shown, even if it is active itself.
class ShopTest : public KitchenTest {
 protected:
  void OpenShop() {
    shop->ShowKitchenShopMenu();
    harness->Frames(1);
  }
  // Plays the host's part after a video: "true" for one watched to the end, "false" for a failed
  // one. The message is addressed to an object by name, so the receiver is ensured first.
  void AnswerVideo(const char* text) {
    AdManager::EnsureReceiver();
    harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", text);
  }
  bool PriceShown(int slot) const { return shop->priceDisplays[static_cast<size_t>(slot)]->activeInHierarchy(); }
  // Relies on the order of a price display's children: the text is child 0 and the currency icon,
  // read by PriceIcon, is child 1.
  std::string PriceText(int slot) const {
    return shop->priceDisplays[static_cast<size_t>(slot)]->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text;
  }
  engine::SpritePtr PriceIcon(int slot) const {
    return shop->priceDisplays[static_cast<size_t>(slot)]->transform()->GetChild(1)->gameObject()->GetComponent<engine::ui::Image>()->sprite;
  }
  int CopiesShown(int slot) const {
    int n = 0;
    // itemDisplays is one flat list with five pictures per slot, so slot 3 owns entries 15 to 19.
    // Each picture in sight adds 1.
    for (int c = 0; c < 5; ++c) n += shop->itemDisplays[static_cast<size_t>(5 * slot + c)]->gameObject()->activeInHierarchy();
    return n;
  }
};
}  // namespace

TEST_F(ShopTest, CountsAreStoredUnderPrefixAndIndexAndCoverARestart) {
  StartKitchen();
  // A category above the pet's level is locked and takes no taps, so the level is raised before
  // anything is bought.
  CoinAndLevelManager::currentLevel.level = 30;
  OpenShop();
  Click("ShowDeserts");
  Click("BuyFood1");  // Donut, Desert1
  Click("CloseSpecificCategoryDisplay");
  Click("ShowDrinks");
  Click("BuyFood0");  // Milk, Drinks0
  Click("BuyFood0");
  // The default of -1 tells a count that was never stored from a stored zero.
  EXPECT_EQ(SettingsStore::GetInt("Desert1", -1), 1) << "a bought food is kept at once";
  EXPECT_EQ(SettingsStore::GetInt("Drinks0", -1), 2);

  harness->Restart(false);  // even a crash right after buying keeps what was paid for
  StartKitchen();
  EXPECT_EQ(shop->deserts[1].itemsOwned, 1);
  EXPECT_EQ(shop->drinks[0].itemsOwned, 2);
  // The shelf lists desserts before drinks.
  ASSERT_EQ(KitchenShopScript::ownedFood.size(), 2u);
  EXPECT_EQ(KitchenShopScript::ownedFood[0]->Name, "Donut");
  EXPECT_EQ(KitchenShopScript::ownedFood[1]->Name, "Milk");
}

TEST_F(ShopTest, ThePriceIsCoinsWhenThereAreAnyElseGemsAndWithoutEitherNothingHappens) {
  StartKitchen();
  OpenShop();
  // Data the catalogue check refuses, set here to see which price BuyFood takes.
  shop->fruits[0].gems = 3;
  // Banana is left with neither price, while Apple above now has both.
  shop->fruits[1].price = 0;
  shop->fruits[1].gems = 0;
  CoinAndLevelManager::totalCoins = 100;
  CoinAndLevelManager::totalGems = 10;
  Click("ShowFruits");
  shop->BuyFood(0);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 100 - shop->fruits[0].price);
  // Apple could have been paid for either way, so untouched gems show that coins come first.
  EXPECT_EQ(CoinAndLevelManager::totalGems, 10);
  shop->BuyFood(1);
  EXPECT_EQ(shop->fruits[1].itemsOwned, 0);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 100 - shop->fruits[0].price);
  shop->BuyFood(5);  // Watermelon: gems only
  EXPECT_EQ(CoinAndLevelManager::totalGems, 10 - shop->fruits[5].gems);
  EXPECT_EQ(SettingsStore::GetInt("gems", -1), CoinAndLevelManager::totalGems) << "the balances are saved at once";
}

TEST_F(ShopTest, TooFewCoinsOrGemsSayWhichAndBuyNothing) {
  StartKitchen();
  OpenShop();
  Click("ShowFruits");
  struct Case {
    int slot, coins, gems;
    const char* message;
  };
  // Each case is short of the currency its food costs and rich in the other, so the shop must
  // refuse instead of charging the wrong balance: 50 gems do not help with Apple, nor 500 coins
  // with Watermelon.
  for (const Case& c : {Case{0, 5, 50, "Sorry, you dont have enought coins to buy this item!"},
                        Case{5, 500, 1, "Sorry, you dont have enought gems to buy this item!"}}) {
    CoinAndLevelManager::totalCoins = c.coins;
    CoinAndLevelManager::totalGems = c.gems;
    // Integer division gives the page that holds the slot. The second that follows lets the page
    // finish turning, so that the click finds the button in place.
    shop->foodPages->ShowPage(c.slot / shop->slotsPerPage);
    harness->Seconds(1);
    Click("BuyFood" + std::to_string(c.slot));
    EXPECT_EQ(NotificationText(), c.message);
    EXPECT_EQ(shop->fruits[static_cast<size_t>(c.slot)].itemsOwned, 0);
    EXPECT_EQ(CoinAndLevelManager::totalCoins, c.coins);
    EXPECT_EQ(CoinAndLevelManager::totalGems, c.gems);
    PopUpManagerScript::Instance->CloseNotificationPoup();
    harness->Frames(2);
  }
}

TEST_F(ShopTest, AVideoFoodIsFreeOnlyForAVideoWatchedToTheEnd) {
  StartKitchen();
  // Set before the shop opens, because it decides whether a video food offers its video button or
  // a gem price.
  AdManager::isVideoAvailable = true;
  OpenShop();
  Click("ShowFruits");  // Strawberry, slot 2, is a video food
  EXPECT_FALSE(PriceShown(2));
  EXPECT_TRUE(shop->watchVideoButtons[2]->activeInHierarchy());
  const int coins = CoinAndLevelManager::totalCoins, gems = CoinAndLevelManager::totalGems;

  Click("WatchVideoToUnlock2");
  // The click only sends the request to the host; the food is granted through the answer delivered
  // next.
  EXPECT_EQ(harness->host()->CountOf("ShowRewardVide0"), 1);
  AnswerVideo("true");
  harness->Seconds(1.2);
  EXPECT_EQ(shop->fruits[2].itemsOwned, 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, coins);
  EXPECT_EQ(CoinAndLevelManager::totalGems, gems) << "the grant pays nothing";
  EXPECT_FALSE(shop->watchedVideo);

  Click("WatchVideoToUnlock2");
  AnswerVideo("false");
  harness->Seconds(1.2);
  // Still the one copy from the first video: a failed one adds nothing.
  EXPECT_EQ(shop->fruits[2].itemsOwned, 1);
  EXPECT_EQ(NotificationText(), "Something went wrong while you were watching video");
}

TEST_F(ShopTest, AVideoFoodWithoutAVideoShowsItsGemPriceAndSellsForGems) {
  StartKitchen();
  AdManager::isVideoAvailable = false;
  OpenShop();
  Click("ShowFruits");
  ASSERT_TRUE(PriceShown(2));
  EXPECT_FALSE(shop->watchVideoButtons[2]->activeInHierarchy());
  EXPECT_EQ(PriceText(2), std::to_string(shop->fruits[2].gems));
  EXPECT_EQ(PriceIcon(2), shop->diamondSprite);
  const int gems = CoinAndLevelManager::totalGems;
  Click("BuyFood2");
  EXPECT_EQ(CoinAndLevelManager::totalGems, gems - shop->fruits[2].gems);
  EXPECT_EQ(shop->fruits[2].itemsOwned, 1);
}

TEST_F(ShopTest, FiveCopiesAVisitThenTheSlotIsSoldOutUntilTheCategoryOpensAgain) {
  StartKitchen();
  // Enough coins for all five purchases, so that it is the slot that runs out and not the money.
  CoinAndLevelManager::totalCoins = 1000;
  OpenShop();
  Click("ShowFruits");  // Apple: five copies
  EXPECT_EQ(CopiesShown(0), 5);
  EXPECT_EQ(CopiesShown(3), 1) << "a single food shows one picture";
  for (int i = 0; i < 5; ++i) Click("BuyFood0");
  EXPECT_EQ(CopiesShown(0), 0);
  EXPECT_FALSE(PriceShown(0));
  EXPECT_FALSE(Clickable("BuyFood0"));
  EXPECT_EQ(shop->fruits[0].itemsOwned, 5);
  Click("CloseSpecificCategoryDisplay");
  Click("ShowFruits");
  // The limit belongs to the visit and not to the stock: Apple shows five copies again although
  // five are already owned.
  EXPECT_EQ(CopiesShown(0), 5);
  EXPECT_TRUE(PriceShown(0));
}

TEST_F(ShopTest, TheCartFillsItsPlacesAndStartsOverAfterTheLast) {
  StartKitchen();
  CoinAndLevelManager::totalCoins = 1000;
  OpenShop();
  Click("ShowFruits");
  const int places = static_cast<int>(shop->basketItemDisplays.size());
  // With a single place the first and the last would be the same, and starting over could not be
  // told from staying put.
  ASSERT_GT(places, 1);
  // % and * bind before +, so i = 0, 1, 2, 3 buys slots 1, 4, 1, 4.
  for (int i = 0; i < places; ++i) shop->BuyFood(1 + i % 2 * 3);  // Banana and Cherries by turns
  // Checked before any frame runs: an item counts when it is bought, not when it lands in the
  // cart.
  EXPECT_EQ(shop->itemsInBasket, places);
  harness->Seconds(1.5);
  // Each item has landed: its place shows it, opaque.
  for (auto* place : shop->basketItemDisplays) EXPECT_FLOAT_EQ(place->color.a, 1);
  // Pear has not been bought so far, so its picture in place 0 can only come from this purchase.
  shop->BuyFood(3);
  EXPECT_EQ(shop->itemsInBasket, 1) << "the place after the last is the first";
  EXPECT_EQ(shop->basketItemDisplays[0]->sprite, shop->fruits[3].icon);
}

TEST_F(ShopTest, ACategoryAboveThePetsLevelIsLockedWithItsLevelAndNoCart) {
  StartKitchen();
  // One level below the 9 that fast food asks for. Level 9 itself opens it further down, so the
  // requirement is inclusive.
  CoinAndLevelManager::currentLevel.level = 8;
  OpenShop();
  Click("ShowFastFood");
  EXPECT_TRUE(shop->Lock->activeInHierarchy());
  EXPECT_EQ(shop->reqLevelDisplay->text, "9");
  EXPECT_FALSE(shop->cart->activeInHierarchy());
  EXPECT_TRUE(shop->itemDisplays[3]->gameObject()->activeInHierarchy()) << "the foods stay in sight";
  EXPECT_FALSE(Clickable("BuyFood0")) << "the lock takes the taps";
  EXPECT_EQ(shop->fastFood[0].itemsOwned, 0);

  Click("CloseSpecificCategoryDisplay");
  // Changed while the category is closed, since the lock is checked again when the category opens.
  CoinAndLevelManager::currentLevel.level = 9;
  Click("ShowFastFood");
  EXPECT_FALSE(shop->Lock->activeInHierarchy());
  EXPECT_TRUE(Clickable("BuyFood0"));
  EXPECT_EQ(shop->fastFood[0].itemsOwned, 1);
}

TEST_F(ShopTest, TheShopHidesThePetAndTheHouseCoinsAndGoesBackALevelAtATime) {
  StartKitchen();
  OpenShop();
  EXPECT_FALSE(l->character->activeSelf());
  EXPECT_FALSE(l->currencyDisplaysHolder->activeSelf());
  Click("ShowPotions");
  EXPECT_TRUE(shop->potionsMenu->activeInHierarchy());
  // Compares addresses: the open category works on the shop's own potions list, not on a copy.
  EXPECT_EQ(shop->importedFood, &shop->potions);
  // Each press undoes one step: the first returns from the potions to the categories with the shop
  // still open, the second closes the shop and brings back the pet and the house coins.
  harness->Back();
  harness->Frames(1);
  EXPECT_TRUE(shop->categories->activeInHierarchy());
  EXPECT_TRUE(shop->ShopShown());
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(shop->ShopShown());
  EXPECT_TRUE(l->character->activeSelf());
  EXPECT_TRUE(l->currencyDisplaysHolder->activeSelf());
  // Once the shop is closed the back key asks to leave the game, with the pet still in view.
  harness->Back();
  harness->Frames(1);
  EXPECT_TRUE(l->exitMenu->activeSelf());
  EXPECT_TRUE(l->character->activeSelf());
}

TEST_F(ShopTest, PotionsWonOnTheWheelAreOnTheShelfWhenThePetComesToTheKitchen) {
  StartKitchen();
  l->GoToLivingRoom();
  harness->Frames(1);
  // Written straight to the store, so the shop's counts in memory know nothing of it until the pet
  // comes back to the kitchen and they are read again.
  SettingsStore::SetInt("Potions2", SettingsStore::GetInt("Potions2", 0) + 2);  // as the wheel pays them
  l->GoToKitchen();
  harness->Frames(1);
  ASSERT_EQ(KitchenShopScript::ownedFood.size(), 1u);
  EXPECT_EQ(KitchenShopScript::ownedFood[0]->Name, "Hunger Potion");
  EXPECT_EQ(KitchenShopScript::ownedFood[0]->itemsOwned, 2);
  // And a purchase afterwards keeps them.
  OpenShop();
  Click("ShowPotions");
  Click("BuyPotion3");
  // A purchase that saved counts taken before the prize would put 0 over these 2.
  EXPECT_EQ(SettingsStore::GetInt("Potions2", -1), 2);
  EXPECT_EQ(SettingsStore::GetInt("Potions3", -1), 1);
}

// A player's swipe carries the page with the finger well past the middle before letting go; it turns one
// page from where the swipe began, both ways.
TEST_F(ShopTest, AWideSwipeOverTheFoodPagesTurnsOnePageEitherWay) {
  StartKitchen();
  OpenShop();
  Click("ShowFruits");
  harness->Seconds(1);
  ScrollRectSnap* pages = shop->foodPages;
  ASSERT_NE(pages, nullptr);
  // With two pages, page 1 is both the next page and the last one, which is what the wrap at the
  // end relies on.
  ASSERT_EQ(pages->screens, 2);
  // A quick flick, four steps of a frame each: the view keeps none of the flick's own momentum once it
  // has snapped, so every page stands exactly where it belongs.
  auto swipe = [&](float fromX, float toX) {
    harness->Press({fromX, 600});
    harness->Frames(1);
    for (int i = 1; i <= 4; ++i) {
      // From 600 to 200 the finger passes 500, 400 and 300, one step a frame, so the page is
      // dragged along before the release.
      harness->Move({fromX + (toX - fromX) * static_cast<float>(i) / 4, 600});
      harness->Frames(1);
    }
    harness->Release();
    harness->Frames(1);
    // Time for the snap to finish, so the position checked afterwards is the resting one and the
    // next swipe starts from a page at rest.
    harness->Seconds(1.5);
  };
  swipe(600, 200);
  EXPECT_EQ(pages->TargetPage(), 1) << "leftwards: the next page";
  EXPECT_FLOAT_EQ(pages->scroll->horizontalNormalizedPosition(), 1);
  swipe(200, 600);
  EXPECT_EQ(pages->TargetPage(), 0) << "rightwards: back to the first";
  EXPECT_FLOAT_EQ(pages->scroll->horizontalNormalizedPosition(), 0);
  // The content's own offset is checked too, since a wrap-around jump moves the content itself.
  EXPECT_FLOAT_EQ(pages->scroll->content->anchoredPosition.x, 0);

  // The same gesture as the one before, but now it starts on page 0, where there is no page to the
  // left.
  swipe(200, 600);
  EXPECT_EQ(pages->TargetPage(), 1) << "rightwards from the first wraps to the last";
}
