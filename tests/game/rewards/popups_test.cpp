// The buy dialogs, notifications and the back key's view of the popups, driven through their buttons.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"

using namespace petnook;
using petnook::testing::RewardsTest;
using engine::GameObject;
using engine::SettingsStore;
using Kind = PopUpManagerScript::PopupKind;

namespace {

// A shop screen that sells through the popups: its price holder and how often it unlocked an item.
class FakeShop : public engine::Component {
 public:
  GameObject* holder = nullptr;
  int unlocked = 0;
  // Hands over the shop itself, a getter for its price holder and a callback that counts unlocks.
  // The getter reads the holder when called, so a holder set or shown later is still seen. Both
  // lambdas capture this, so the shop must live as long as the link is used.
  void Link(ShopScreenLink& link) {
    link = {this, [this] { return holder; }, [this] { ++unlocked; }};
  }
};

// Two fake shops stand behind the manager's two links. A purchase reaches one of them through the
// link whose price holder is active, and the unlocked counters tell which one it was.
class PopupsTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    inventory = MakeShop("Inventory", PopUpManagerScript::inventoryShop);
    wardrobe = MakeShop("Wardrobe", PopUpManagerScript::wardrobeShop);
  }
  FakeShop* MakeShop(const std::string& name, ShopScreenLink& link) {
    auto* shop = GameObject::Create(name)->AddComponent<FakeShop>();
    shop->holder = GameObject::Create(name + "PriceDisplayHolder", shop->transform());
    // An active holder marks the shop as selling. Both start hidden, so a test that buys has to
    // call Selling first.
    shop->holder->SetActive(false);
    shop->Link(link);
    return shop;
  }
  // The screen that shows its price now is the one selling.
  void Selling(FakeShop* shop) {
    // Both holders are set on each call, so choosing one shop also takes the other off sale.
    inventory->holder->SetActive(shop == inventory);
    wardrobe->holder->SetActive(shop == wardrobe);
  }
  std::string NotificationText() const {
    PopupReferences* r = RefsOf(manager->newNotificationPopup);
    // A text no popup carries, so a missing notification can't pass for one with an empty message.
    return r ? TextOf(r->firstText) : "<no notification>";
  }

  FakeShop* inventory = nullptr;
  FakeShop* wardrobe = nullptr;
};

TEST_F(PopupsTest, BuyingEarlyPaysExactlyThePriceAndRefusesOneLess) {
  struct Case {
    const char* name;
    bool gems;
    int balance;  // against a price of 35
    bool bought;
    const char* message;
  };
  // The price is 35 throughout: a balance of 35 buys and leaves 0, while 34 is refused and stays
  // 34.
  const Case cases[] = {
      {"gems, exactly the price", true, 35, true, ""},
      {"gems, one fewer", true, 34, false, "Sorry, you dont have enought gems to buy this item!"},
      {"coins, exactly the price", false, 35, true, ""},
      {"coins, one fewer", false, 34, false, "Sorry, you dont have enought coins to buy this item!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Selling(inventory);
    // The shops live through all the rows, so the count from an earlier purchase has to be
    // cleared.
    inventory->unlocked = 0;
    // The currency under test gets the row's balance and the other a fixed one, 500 coins or 20
    // gems. With 34 gems the 500 coins would cover the price, so paying from the wrong purse would
    // show up as a purchase.
    SetBalances(c.gems ? 500 : c.balance, c.gems ? c.balance : 20);
    manager->ShowLevelNotHighEnoughToBuy("Golden Lamp", "12", 35, c.gems);
    harness->Frames(1);
    PopupReferences* r = RefsOf(manager->newlevleNotHightEnoughPopup);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(TextOf(r->firstText), "Golden Lamp");
    EXPECT_EQ(TextOf(r->secondText), "12");
    EXPECT_EQ(TextOf(r->thirdText), "35");
    EXPECT_EQ(r->currencyDisplay->sprite, c.gems ? manager->diamondSprite : manager->coinSprite);

    Click("yesButton");
    harness->Frames(1);
    const int left = c.gems ? CoinAndLevelManager::totalGems : CoinAndLevelManager::totalCoins;
    EXPECT_EQ(left, c.bought ? 0 : c.balance);
    // The other currency must be untouched, whether the purchase went through or not.
    EXPECT_EQ(c.gems ? CoinAndLevelManager::totalCoins : CoinAndLevelManager::totalGems, c.gems ? 500 : 20);
    EXPECT_EQ(inventory->unlocked, c.bought ? 1 : 0);
    EXPECT_EQ(manager->newlevleNotHightEnoughPopup.get(), nullptr);  // closed either way
    if (c.bought) {
      EXPECT_EQ(manager->newNotificationPopup.get(), nullptr);
    } else {
      EXPECT_EQ(NotificationText(), c.message);
      // The next row may expect no notification at all, so this one has to go before it starts.
      manager->CloseNotificationPoup();
    }
    harness->Frames(1);
  }
}

TEST_F(PopupsTest, BuyingEarlyUnlocksInTheScreenThatShowsItsPrice) {
  SetBalances(500, 100);
  Selling(wardrobe);
  manager->ShowLevelNotHighEnoughToBuy("Crown", "20", 40, true);
  harness->Frames(1);
  Click("yesButton");
  EXPECT_EQ(wardrobe->unlocked, 1);
  EXPECT_EQ(inventory->unlocked, 0);
  // The price of 40 came out of 100 gems.
  EXPECT_EQ(CoinAndLevelManager::totalGems, 60);
}

// Confirming takes the price in its own currency from the screen that sells, and saves both balances at
// once: a crash right after it keeps the purchase paid.
TEST_F(PopupsTest, ConfirmingAPurchasePaysInItsCurrencyAndSavesAtOnce) {
  struct Case {
    const char* name;
    bool wardrobeSells;
    bool gems;
    int coinsAfter, gemsAfter;
  };
  // Each row starts from 500 coins and 42 gems with a price of 30, so paying in coins leaves 470
  // and 42, and paying in gems leaves 500 and 12.
  const Case cases[] = {
      {"wardrobe item for gems", true, true, 500, 12},
      {"wardrobe item for coins", true, false, 470, 42},
      {"furnishing for coins", false, false, 470, 42},
      {"furnishing for gems", false, true, 500, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeShop* shop = c.wardrobeSells ? wardrobe : inventory;
    shop->unlocked = 0;
    Selling(shop);
    SetBalances(500, 42);
    // This dialog takes the price as text, so the amount paid has to be worked out from "30"; the
    // level dialog takes its price as a number.
    manager->ShowAdaptLookShopPopup("Sofa", "30", c.gems);
    harness->Frames(1);
    PopupReferences* r = RefsOf(manager->newAdaptLookShopPopup);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(TextOf(r->firstText), "Sofa");
    EXPECT_EQ(TextOf(r->secondText), "30");
    EXPECT_EQ(r->currencyDisplay->sprite, c.gems ? manager->diamondSprite : manager->coinSprite);
    const auto& log = engine::Debug::Lines();
    // The search compares whole lines, so the price has to be logged alone, not inside a longer
    // message.
    EXPECT_NE(std::find(log.begin(), log.end(), "30"), log.end());  // the price goes to the log

    Click("yesButton");
    EXPECT_EQ(CoinAndLevelManager::totalCoins, c.coinsAfter);
    EXPECT_EQ(CoinAndLevelManager::totalGems, c.gemsAfter);
    EXPECT_EQ(shop->unlocked, 1);
    EXPECT_EQ(manager->newAdaptLookShopPopup.get(), nullptr);
    // Durable now: the store's saved copy already holds the new balances.
    const auto saved = engine::OpenMemoryBackend(options.storeName)->LoadAll();
    // Looks a key up in the saved copy rather than in the live settings, which would show the new
    // balance even before a save. A missing key gives -1, which matches no expected balance; a
    // value that is not an int32 makes std::get throw.
    auto stored = [&](const char* key) {
      for (auto& [k, v] : saved)
        if (k == key) return std::get<int32_t>(v);
      return -1;
    };
    EXPECT_EQ(stored("coins"), c.coinsAfter);
    EXPECT_EQ(stored("gems"), c.gemsAfter);
  }
}

TEST_F(PopupsTest, APurchaseSurvivesACrashRightAfterIt) {
  Selling(wardrobe);
  SetBalances(500, 42);
  manager->ShowAdaptLookShopPopup("Hat", "40", true);
  harness->Frames(1);
  Click("yesButton");
  // Restarting this way stands for a crash, so only what was already saved comes back: 42 gems
  // less 40 leaves 2, and the coins stay at 500.
  Restart(false);
  EXPECT_EQ(SettingsStore::GetInt("gems", -1), 2);
  EXPECT_EQ(SettingsStore::GetInt("coins", -1), 500);
}

TEST_F(PopupsTest, NoKeepsTheBalancesAndCloses) {
  Selling(inventory);
  SetBalances(500, 42);
  manager->ShowAdaptLookShopPopup("Sofa", "30", false);
  harness->Frames(1);
  Click("noButton");
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 500);
  EXPECT_EQ(inventory->unlocked, 0);
  EXPECT_EQ(manager->newAdaptLookShopPopup.get(), nullptr);
}

TEST_F(PopupsTest, NotificationFillsTheMainCanvasAndOkClosesIt) {
  manager->ShowNotificationPopup("You dont have enogh gems to buy this item!");
  harness->Frames(1);
  GameObject* popup = manager->newNotificationPopup.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform()->parent(), canvas->transform());
  // The manager remembers the canvas it placed the popup on, here the main scene's.
  EXPECT_EQ(manager->canvasParent.get(), engine::ui::RectTransform::Of(canvas));
  auto* rt = engine::ui::RectTransform::Of(popup);
  // Equal sizes mean the popup stretches over the whole canvas instead of keeping a size of its
  // own.
  EXPECT_EQ(rt->rect().size(), engine::ui::RectTransform::Of(canvas)->rect().size());
  EXPECT_EQ(NotificationText(), "You dont have enogh gems to buy this item!");
  Click("okButton");
  EXPECT_EQ(manager->newNotificationPopup.get(), nullptr);
  EXPECT_EQ(GameObject::Find("notificationPopup"), nullptr);
}

// The manager outlives the main scene; a mini-game's notification goes on that scene's own "Canvas".
TEST_F(PopupsTest, AMiniGameNotificationIsPlacedOnThatScenesCanvas) {
  engine::GameObject* gameCanvas = nullptr;
  // The builder runs when the scene loads, not here. It writes through a reference to gameCanvas,
  // so the pointer is null until the load below has been carried out.
  engine::SceneManager::Register(Index(SceneId::Pong), "Pong", [&](engine::Scene&) { gameCanvas = build::Canvas("Canvas"); });
  engine::SceneManager::LoadScene(Index(SceneId::Pong));
  harness->Frames(2);
  // Sets the stage: the main scene's script is gone while the same manager lives on, so the canvas
  // can't come from the main scene.
  ASSERT_EQ(LevelManagerScript::Instance, nullptr);
  ASSERT_EQ(PopUpManagerScript::Instance, manager);
  manager->ShowNotificationPopup("Something went wrong while you were watching video");
  harness->Frames(1);
  ASSERT_NE(manager->newNotificationPopup.get(), nullptr);
  EXPECT_EQ(manager->newNotificationPopup.get()->transform()->parent(), gameCanvas->transform());
  Click("okButton");
  EXPECT_EQ(manager->newNotificationPopup.get(), nullptr);
}

TEST_F(PopupsTest, TheSharedManagerIsMadeOnceAndSaysSo) {
  EXPECT_EQ(engine::Debug::Count("NEW MANAGER"), 1);
  // With a manager already there, the call must return that one and log nothing, so the count
  // stays at 1.
  EXPECT_EQ(PopUpManagerScript::CreateIfMissing(reward_templates::ManagerTemplate()), manager);
  EXPECT_EQ(engine::Debug::Count("NEW MANAGER"), 1);
}

// What the back key reads: the open popups in its order, each removed without touching the others.
TEST_F(PopupsTest, TheBackKeyTakesPopupsInItsOrder) {
  Selling(inventory);
  manager->ShowBaloonPopup();
  manager->ShowLevelNotHighEnoughToBuy("Lamp", "9", 10, true);
  manager->ShowNotificationPopup("Sorry, you dont have enought coins to buy this item!");
  manager->ShowAdaptLookShopPopup("Sofa", "30", false);
  harness->Frames(1);
  // The expected list, front first. After one removal three popups are left and must match from
  // order[1], the notification, onwards, which is what order[taken + i] checks.
  const Kind order[] = {Kind::BuyConfirmation, Kind::Notification, Kind::LevelTooLow, Kind::Baloon};
  for (size_t taken = 0; taken < 4; ++taken) {
    const auto open = manager->OpenPopupsInBackKeyOrder();
    ASSERT_EQ(open.size(), 4 - taken);
    for (size_t i = 0; i < open.size(); ++i) EXPECT_EQ(open[i].kind, order[taken + i]);
    // The name is copied before the removal, because the popup object must not be used afterwards.
    const std::string first = open.front().popup->name;
    manager->RemovePopup(open.front().kind);
    harness->Frames(1);
    // The search covers inactive objects too, so a popup that was only hidden would still be found
    // and fail here.
    EXPECT_EQ(GameObject::FindIncludingInactive(first), nullptr);
  }
  EXPECT_TRUE(manager->OpenPopupsInBackKeyOrder().empty());
}

}  // namespace
