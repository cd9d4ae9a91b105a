// The furnishing menu in the real house: restoring the slots, browsing on the room, prices, buying for coins,
// gems and early, equipping, the royal sparkles, two-part slots, the new-item counters and the back key.
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "game/core/AudioManager.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "tests/scenes/rooms_fixture.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/drawn_frame.hpp"

using namespace petnook;
using petnook::testing::RoomsTest;
using engine::SettingsStore;
using C = FurnishingCategory;

namespace {

class FurnishingTest : public RoomsTest {
 protected:
  const InventoryManager::Slot& SlotOf(C c) const { return inv->slots[static_cast<size_t>(c)]; }
  std::string Stem(C c, int i, bool second = false) const {
    const auto& sprites = second ? SlotOf(c).sprites2 : SlotOf(c).sprites;
    return sprites.at(static_cast<size_t>(i))->name;
  }
  std::string OwnedKey(C c, int i) const { return std::string(InventoryManager::Info(c).renderer) + Stem(c, i); }
  // The menu on the room the pet is in, and the category's browser.
  void Browse(C c, int id = 0) {
    inv->ShowAdaptLookMenu();
    inv->Manage(c, id);
    harness->Frames(1);
  }
  bool LockShown() const { return inv->locks.at(static_cast<size_t>(inv->currentItem))->activeInHierarchy(); }
  static std::string Text(engine::ui::Text* t) { return t ? t->text : std::string(); }
  std::string BadgeText(const char* badge) const {
    auto* go = Find(badge);
    return go && go->activeInHierarchy() ? go->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text
                                         : std::string("hidden");
  }
};

// How boldly a picture is outlined on its tile, from three frames of the screen: the picture as shown, in
// black (its silhouette) and left out (the tile alone). Pixels at least 3:1 against the tile are ink; their
// count over the length of the silhouette's edge is the outline's mean thickness in pixels.
double OutlineWeight(const engine::Picture& shown, const engine::Picture& silhouette, const engine::Picture& tile,
                     engine::Rect box) {
  const int x0 = static_cast<int>(box.xMin()), y0 = static_cast<int>(box.yMin());
  const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
  auto apart = [&](const engine::Picture& p, int x, int y) {
    return testing_support::ContrastRatio(p.GetPixel(x0 + x, y0 + y), tile.GetPixel(x0 + x, y0 + y)) >= 3;
  };
  auto covered = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && apart(silhouette, x, y); };
  int edge = 0, ink = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!covered(x, y)) continue;
      ink += apart(shown, x, y);
      edge += !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1));
    }
  return edge ? static_cast<double>(ink) / edge : 0;
}

TEST_F(FurnishingTest, AFreshInstallShowsPictureZeroAndAStoredChoiceComesBackInBothParts) {
  Start();
  for (int i = 0; i < kFurnishingCategories; ++i) {
    const auto c = static_cast<C>(i);
    const auto& info = InventoryManager::Info(c);
    EXPECT_EQ(Picture(info.renderer), Stem(c, 0)) << info.renderer;
    if (info.renderer2) {
      EXPECT_EQ(Picture(info.renderer2), Stem(c, 0, true)) << info.renderer2;
    }
    SettingsStore::SetInt(info.renderer, 2);
  }
  Restart();
  for (int i = 0; i < kFurnishingCategories; ++i) {
    const auto c = static_cast<C>(i);
    const auto& info = InventoryManager::Info(c);
    EXPECT_EQ(Picture(info.renderer), Stem(c, 2)) << info.renderer;
    if (info.renderer2) {
      EXPECT_EQ(Picture(info.renderer2), Stem(c, 2, true)) << info.renderer2;
    }
  }
  // The shower room is the toilet's tub seen close up.
  EXPECT_EQ(Picture("bathFront"), Stem(C::ToaletBathtub, 2));
  EXPECT_EQ(Picture("walls"), Stem(C::ToaletWalls, 2));
  // A stored index beyond the pictures (an older catalogue) shows picture 0.
  SettingsStore::SetInt("kitchen_table", 40);
  Restart();
  EXPECT_EQ(Picture("kitchen_table"), Stem(C::KitchenTable, 0));
}

// Shrunk to a button, no room picture reads (a wall has no outline, a rug lies flat and pale, a piece's
// outline thins to a hairline), so each button shows the equipped entry's own button picture: a sample card
// of a wall or rug, the piece redrawn bold for the others.
TEST_F(FurnishingTest, CategoryButtonsShowTheEquippedEntrysButtonPicture) {
  for (int i = 0; i < kFurnishingCategories; ++i) SettingsStore::SetInt(InventoryManager::Info(static_cast<C>(i)).renderer, 2);
  Start();
  inv->ShowAdaptLookMenu();
  for (int i = 0; i < kFurnishingCategories; ++i) {
    const auto c = static_cast<C>(i);
    const std::string renderer = InventoryManager::Info(c).renderer;
    const engine::SpritePtr shown = inv->categoryPictures[static_cast<size_t>(i)]->sprite;
    ASSERT_TRUE(shown) << renderer;
    EXPECT_FALSE(shown->isPlaceholder()) << renderer;
    EXPECT_EQ(shown, SlotOf(c).buttonPictures.at(2)) << renderer;
    EXPECT_NE(shown, SlotOf(c).sprites.at(2)) << renderer;
  }
}

// Every category button as the player sees it: a pale entry on the pale tile reads only by its outline, and at
// the button's size a room picture's own outline thinned to a hairline (a cream rug all but vanished, the bed's
// foot and the lamp's pole hairline strips). Each entry's picture, equipped in turn, is outlined at least 2 px
// thick.
TEST_F(FurnishingTest, CategoryButtonsAreOutlinedBoldlyOnTheirTiles) {
  Start();
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  const auto frame = &testing_support::DrawnFrame;
  using L = LevelManagerScript;
  const std::pair<C, void (L::*)()> buttons[] = {
      {C::LivingroomWall, &L::GoToLivingRoom}, {C::LivingroomCarpet, &L::GoToLivingRoom}, {C::LivingroomChair, &L::GoToLivingRoom},
      {C::LivingroomConsole, &L::GoToLivingRoom}, {C::LivingroomTreeAsset, &L::GoToLivingRoom}, {C::KitchenFridge, &L::GoToKitchen},
      {C::KitchenWallAsset, &L::GoToKitchen}, {C::KitchenTable, &L::GoToKitchen}, {C::ToaletWalls, &L::GoToToalet},
      {C::ToaletBathtub, &L::GoToToalet}, {C::ToaletCarpet, &L::GoToToalet}, {C::BedroomWall, &L::GoToBedroom},
      {C::BedroomLamp, &L::GoToBedroom}, {C::BedroomBed, &L::GoToBedroom}, {C::BedroomSheets, &L::GoToBedroom}};
  for (const auto& [c, room] : buttons) {
    (l->*room)();
    harness->Frames(2);
    const char* renderer = InventoryManager::Info(c).renderer;
    for (int entry = 0; entry < static_cast<int>(SlotOf(c).sprites.size()); ++entry) {
      SettingsStore::SetInt(renderer, entry);
      inv->ShowAdaptLookMenu();
      harness->Frames(1);
      engine::ui::Image* picture = inv->categoryPictures[static_cast<size_t>(c)];
      ASSERT_TRUE(picture->gameObject()->activeInHierarchy()) << renderer;
      const engine::Picture shown = frame();
      const engine::Color tint = picture->color;
      picture->color = engine::Color(0, 0, 0, 1);
      const engine::Picture silhouette = frame();
      picture->color = tint;
      picture->SetEnabled(false);
      const engine::Picture tile = frame();
      picture->SetEnabled(true);
      EXPECT_GE(OutlineWeight(shown, silhouette, tile, engine::ui::RectTransform::Of(picture->gameObject())->screenRect()), 2)
          << renderer << " " << Stem(c, entry);
    }
    inv->CloseAdaptLookMenu();
  }
  engine::Window::Close();
}

TEST_F(FurnishingTest, PricesShowInGemsWhenTheEntryHasGemsAndFreeEntriesAreEquippedAtOnce) {
  Start();
  Browse(C::LivingroomConsole);
  // Flat TV: 150 coins; Royal TV: 60 gems (its coin price is 0).
  EXPECT_EQ(Text(inv->itemPrices[1]), "150");
  EXPECT_EQ(inv->currencyDisplays[1]->sprite, inv->coinSprite);
  EXPECT_EQ(Text(inv->itemPrices[4]), "60");
  EXPECT_EQ(inv->currencyDisplays[4]->sprite, inv->gemSprite);
  EXPECT_EQ(Text(inv->reqLevelDisplays[4]), "20");
  // The equipped free entry: "in use", no price, no lock.
  EXPECT_TRUE(Shown("currentlyUsed"));
  EXPECT_FALSE(Shown("clickToUse"));

  // With another picture in place, the free Retro TV is owned and the buy button equips it at once.
  SettingsStore::SetInt(OwnedKey(C::LivingroomConsole, 1), 1);
  SettingsStore::SetInt("livingRoom_console", 1);
  inv->RestoreLastUsedAdaptPanel();
  inv->Manage(C::LivingroomConsole, 0);
  inv->PreviousItem();
  EXPECT_EQ(inv->currentItem, 0);
  EXPECT_TRUE(Shown("clickToUse"));
  Click("ShowBuyDialog");
  EXPECT_EQ(SettingsStore::GetInt("livingRoom_console"), 0);
  EXPECT_EQ(Durable("livingRoom_console"), 0);
  EXPECT_FALSE(Popups().newAdaptLookShopPopup);
  EXPECT_TRUE(Shown("adaptLivngroomLookMenu"));
  EXPECT_FALSE(Shown("priceDisplayHolder"));
}

TEST_F(FurnishingTest, BuyingForCoinsPaysOnceKeepsThePreviewAndTheUseButtonEquipsIt) {
  SettingsStore::SetInt("coins", 500);
  SettingsStore::SetInt("level", 8);
  Start();
  Browse(C::LivingroomChair);
  Click("NextItem");
  EXPECT_EQ(Picture("livingRoom_chair"), Stem(C::LivingroomChair, 1));
  EXPECT_TRUE(Shown("buyTag"));
  EXPECT_FALSE(LockShown());
  Click("ShowBuyDialog");
  ASSERT_TRUE(Popups().newAdaptLookShopPopup);
  Click("yesButton");
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 200);
  EXPECT_EQ(Durable("coins"), 200);
  // The purchase is kept with the payment, even if the game is closed right away.
  EXPECT_EQ(Durable(OwnedKey(C::LivingroomChair, 1).c_str()), 1);
  EXPECT_EQ(engine::Debug::Count("ITEM BOUGHT AND UNLOCKED"), 1);
  // Bought, not yet in place: the picture stays as a preview and the button now equips it.
  EXPECT_TRUE(Shown("clickToUse"));
  EXPECT_FALSE(Shown("currentlyUsed"));
  EXPECT_EQ(SettingsStore::GetInt("livingRoom_chair"), 0);
  Click("ShowBuyDialog");
  EXPECT_EQ(SettingsStore::GetInt("livingRoom_chair"), 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 200);
  EXPECT_EQ(Picture("livingRoom_chair"), Stem(C::LivingroomChair, 1));
}

TEST_F(FurnishingTest, AShortBalanceSaysSoAndBuysNothing) {
  struct Case {
    int level, coins, gems, item;
    const char* message;
  };
  // Beanbag: 300 coins at level 8; Royal Throne: 60 gems at level 26.
  for (const Case& k : {Case{8, 299, 100, 1, "Sorry, you dont have enought coins to buy this item!"},
                        Case{26, 5000, 59, 4, "Sorry, you dont have enought gems to buy this item!"}}) {
    SettingsStore::SetInt("level", k.level);
    SettingsStore::SetInt("coins", k.coins);
    SettingsStore::SetInt("gems", k.gems);
    Start();
    Browse(C::LivingroomChair, k.item);
    Click("ShowBuyDialog");
    EXPECT_EQ(NotificationText(), k.message);
    EXPECT_FALSE(Popups().newAdaptLookShopPopup);
    EXPECT_FALSE(SettingsStore::HasKey(OwnedKey(C::LivingroomChair, k.item)));
    EXPECT_EQ(CoinAndLevelManager::totalCoins, k.coins);
    EXPECT_EQ(CoinAndLevelManager::totalGems, k.gems);
  }
}

TEST_F(FurnishingTest, BelowItsLevelAnEntryIsOfferedForItsAltPriceInGems) {
  for (const int gems : {8, 7}) {
    SettingsStore::SetInt("level", 1);
    SettingsStore::SetInt("coins", 1000);
    SettingsStore::SetInt("gems", gems);
    Start();
    SettingsStore::DeleteKey(OwnedKey(C::LivingroomChair, 1));  // bought by the case before
    Browse(C::LivingroomChair);
    Click("NextItem");  // Beanbag: level 8, 8 gems early
    EXPECT_TRUE(LockShown());
    Click("ShowBuyDialog");
    ASSERT_TRUE(Popups().newlevleNotHightEnoughPopup);
    Click("yesButton");
    harness->Frames(2);
    const bool bought = gems == 8;
    EXPECT_EQ(SettingsStore::HasKey(OwnedKey(C::LivingroomChair, 1)), bought) << gems;
    EXPECT_EQ(CoinAndLevelManager::totalGems, bought ? 0 : 7);
    EXPECT_EQ(CoinAndLevelManager::totalCoins, 1000);
    if (bought) {
      EXPECT_FALSE(LockShown());
      Click("ShowBuyDialog");  // owned now, although the level is still 1
      EXPECT_EQ(SettingsStore::GetInt("livingRoom_chair"), 1);
    } else {
      EXPECT_EQ(NotificationText(), "Sorry, you dont have enought gems to buy this item!");
    }
  }
}

TEST_F(FurnishingTest, ABrowsedPictureIsUndoneOnLeavingAndTheBackKeyStepsOutOfTheMenu) {
  Start();
  Click("ShowAdaptLookMenuLivingroom");
  EXPECT_FALSE(Shown("Character"));
  EXPECT_FALSE(LevelManagerScript::checkState);
  EXPECT_FALSE(Shown("controlPanel"));
  Click("ManageLivingroom_Chair");
  Click("NextItem");
  Click("NextItem");
  EXPECT_EQ(Picture("livingRoom_chair"), Stem(C::LivingroomChair, 2));
  harness->Back();
  harness->Frames(1);
  EXPECT_EQ(Picture("livingRoom_chair"), Stem(C::LivingroomChair, 0));
  EXPECT_FALSE(Shown("priceDisplayHolder"));
  EXPECT_TRUE(Shown("adaptLivngroomLookMenu"));
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("adaptLookMenu"));
  EXPECT_TRUE(Shown("Character"));
  EXPECT_TRUE(Shown("controlPanel"));
  EXPECT_TRUE(LevelManagerScript::checkState);
  EXPECT_EQ(LevelManagerScript::activeRoom, Rooms::Livingroom);
  EXPECT_FALSE(Shown("exitMenu"));
}

TEST_F(FurnishingTest, FromTheLevelUpPopupTheNewEntryIsShownAndBackingOutRestoresTheEquippedBed) {
  Start();
  inv->ShowBedroomOnLevelUP();
  EXPECT_TRUE(Shown("bedroomHolder"));
  EXPECT_FALSE(Shown("livingroomHolder"));
  EXPECT_TRUE(Shown("adaptBedroomLookMenu"));
  inv->ManageBedroom_Bed(4);
  EXPECT_EQ(inv->currentItem, 4);
  EXPECT_EQ(inv->itemIdBeforeChange, 0);
  EXPECT_EQ(Picture("bedroom_bedFront"), Stem(C::BedroomBed, 4));
  EXPECT_EQ(Picture("bedroom_bedBack"), Stem(C::BedroomBed, 4, true));
  inv->RestoreLastUsedAdaptPanel();
  EXPECT_EQ(Picture("bedroom_bedFront"), Stem(C::BedroomBed, 0));
  EXPECT_EQ(Picture("bedroom_bedBack"), Stem(C::BedroomBed, 0, true));
  // Closing goes back into the room being shown.
  inv->CloseAdaptLookMenu();
  harness->Frames(1);
  EXPECT_EQ(LevelManagerScript::activeRoom, Rooms::Bedroom);
}

TEST_F(FurnishingTest, ArrowsWrapAroundTheList) {
  Start();
  Browse(C::LivingroomCarpet);
  inv->PreviousItem();
  EXPECT_EQ(inv->currentItem, 4);
  EXPECT_EQ(Picture("livingRoom_carpet"), Stem(C::LivingroomCarpet, 4));
  inv->NextItem();
  EXPECT_EQ(inv->currentItem, 0);
  inv->NextItem();
  EXPECT_EQ(inv->currentItem, 1);
}

TEST_F(FurnishingTest, RoyalFurnitureSparklesOnlyWhileItsPictureIsInPlace) {
  auto sparkles = [] { return engine::GameObject::Find("livingRoom_chair")->GetComponent<RoyalSparkles>(); };
  auto childScale = [] { return engine::GameObject::Find("livingRoom_chair")->transform()->GetChild(0)->localScale.x; };
  SettingsStore::SetInt("livingRoom_chair", 4);  // the Royal Throne, restored at start
  Start();
  ASSERT_NE(sparkles(), nullptr);
  EXPECT_TRUE(sparkles()->royal());
  EXPECT_TRUE(sparkles()->enabled());
  EXPECT_GT(childScale(), 0);
  Browse(C::LivingroomChair);
  inv->NextItem();  // the armchair
  EXPECT_FALSE(sparkles()->enabled());
  EXPECT_EQ(childScale(), 0);
  harness->Frames(3);
  EXPECT_EQ(childScale(), 0);
  inv->RestoreLastUsedAdaptPanel();  // the throne again
  EXPECT_TRUE(sparkles()->royal());
  harness->Frames(3);
  EXPECT_GT(childScale(), 0);
  // A slot without sparkles is left alone by the rule.
  Browse(C::LivingroomWall, 4);
  EXPECT_EQ(Picture("livingRoom_wall"), Stem(C::LivingroomWall, 4));
}

TEST_F(FurnishingTest, NewItemCountersBadgeTheRoomsSurviveARestartAndFallToZeroWhenTheCategoryOpens) {
  Start();
  // A level-up raises counters and stores them.
  InventoryManager::newBedroomBedsNo += 2;
  InventoryManager::newBedroomLampsNo += 1;
  InventoryManager::newLivingroomTreeAssetsNo += 1;
  InventoryManager::CalculateTotalNewItems();
  InventoryManager::SaveNewItemsValues();
  l->RefreshNewItemDisplays();
  EXPECT_EQ(BadgeText("newBedroomItemsNoDisplay"), "3");
  EXPECT_EQ(BadgeText("newLivingroomItemsNoDisplay"), "1");
  EXPECT_EQ(BadgeText("newKitchenItemsNoDisplay"), "hidden");
  EXPECT_EQ(Durable("newLivingroomWallAssetsNo"), 1);  // the plant's key, as it has always been stored

  harness->Restart(false);  // even a crash keeps them
  Start();
  EXPECT_EQ(BadgeText("newBedroomItemsNoDisplay"), "3");
  l->GoToBedroom();
  Click("ShowAdaptLookMenuBedroom");
  EXPECT_EQ(BadgeText("bedroomNewBedsNoDisplay"), "2");
  EXPECT_EQ(BadgeText("bedroomNewLampsNoDisplay"), "1");
  EXPECT_EQ(BadgeText("bedroomNewWallsNoDisplay"), "hidden");
  Click("ManageBedroom_Bed");
  EXPECT_EQ(InventoryManager::newBedroomBedsNo, 0);
  Click("RestoreLastUsedAdaptPanel");
  EXPECT_EQ(BadgeText("bedroomNewBedsNoDisplay"), "hidden");
  Click("CloseAdaptLookMenuBedroom");
  EXPECT_EQ(Durable("newBedroomBedsNo"), 0);
  EXPECT_EQ(BadgeText("newBedroomItemsNoDisplay"), "1");
  Restart();
  EXPECT_EQ(BadgeText("newBedroomItemsNoDisplay"), "1");
}

TEST_F(FurnishingTest, EquippingATwoPartBedOrTubSwitchesItsSecondPartAndTheShowerFollowsTheTub) {
  SettingsStore::SetInt("level", 30);
  SettingsStore::SetInt("coins", 5000);
  Start();
  SettingsStore::SetInt(OwnedKey(C::BedroomBed, 1), 1);
  l->GoToBedroom();
  Browse(C::BedroomBed);
  inv->NextItem();
  inv->ShowBuyDialog();
  EXPECT_EQ(SettingsStore::GetInt("bedroom_bedFront"), 1);
  EXPECT_EQ(Picture("bedroom_bedBack"), Stem(C::BedroomBed, 1, true));
  inv->CloseAdaptLookMenu();

  SettingsStore::SetInt(OwnedKey(C::ToaletBathtub, 2), 1);
  S_WCManager::currentWcLevel = 0.9f;
  l->GoToToalet();
  Browse(C::ToaletBathtub, 2);
  inv->ShowBuyDialog();
  EXPECT_EQ(Picture("toalet_bathBack"), Stem(C::ToaletBathtub, 2, true));
  inv->CloseAdaptLookMenu();
  l->GoToShowerRoom();
  harness->Frames(1);
  EXPECT_EQ(Picture("bathFront"), Stem(C::ToaletBathtub, 2));
  Restart();
  EXPECT_EQ(Picture("bedroom_bedBack"), Stem(C::BedroomBed, 1, true));
  EXPECT_EQ(Picture("toalet_bathFront"), Stem(C::ToaletBathtub, 2));
}

// The dark bedroom's ad belongs to the bedroom's menu: it steps aside for the furnishing menu and comes back
// with the room while the pet sleeps on.
TEST_F(FurnishingTest, TheDarkBedroomsAdStepsAsideForTheMenuAndComesBackWithTheSleepingPet) {
  harness->host()->answers["IsNativeAdLoaded"] = true;
  SettingsStore::SetInt("sleepingNow", 1);
  SettingsStore::SetInt("bedroomLast", 1);
  Start();
  ASSERT_TRUE(Shown("bedroomAd"));
  Click("ShowAdaptLookMenuBedroom");
  EXPECT_FALSE(Shown("bedroomAd"));
  Click("ManageBedroom_Lamp");
  Click("RestoreLastUsedAdaptPanel");
  EXPECT_FALSE(Shown("bedroomAd"));
  Click("CloseAdaptLookMenuBedroom");
  EXPECT_TRUE(Shown("bedroomAd"));
  EXPECT_TRUE(S_SleepManager::isSleeping);
  EXPECT_EQ(SettingsStore::GetInt("sleepingNow"), 1);
}

// The shop's tune takes the music source from the house's loop while the menu is open and gives it back.
TEST_F(FurnishingTest, TheShoppingTunePlaysWhileTheMenuIsOpenAndTheHouseMusicComesBack) {
  Start();
  engine::AudioSource* music = AudioManager::Instance->musicAsrc;
  ASSERT_TRUE(music->isPlaying());
  const engine::AudioClipPtr house = music->clip;
  ASSERT_NE(house, AudioManager::Instance->shoppingSound);
  Click("ShowAdaptLookMenuLivingroom");
  EXPECT_EQ(music->clip, AudioManager::Instance->shoppingSound);
  EXPECT_TRUE(music->isPlaying());
  Click("CloseAdaptLookMenuLivingroom");
  EXPECT_EQ(music->clip, house);
  EXPECT_TRUE(music->isPlaying());
  Click("ShowAdaptAssetPanel");
  EXPECT_EQ(music->clip, AudioManager::Instance->shoppingSound);
  Click("GoBackToLivingroo");
  EXPECT_EQ(music->clip, house);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
