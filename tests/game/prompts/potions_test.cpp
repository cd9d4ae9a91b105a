// Potions: the panel a potion button opens, potions for gems and for videos, the kitchen's potions.
#include <functional>

#include "engine/anim/animator.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/UsePotionScript.hpp"
#include "tests/game/prompts/prompts_fixture.hpp"

using namespace petnook;
using petnook::testing::PromptsTest;
using engine::GameObject;

namespace {

// Buys and drinks potions as a player would and checks what changes: the meter, the experience,
// the gems and the panel. These values are static and carry over between the cases of a loop, so
// the loops set the meters they need and compare experience as a difference.
class PotionsTest : public PromptsTest {
 protected:
  // Written before the house starts, since each test calls StartHouse itself and can add its own
  // settings first.
  void SetUp() override {
    PromptsTest::SetUp();
    engine::SettingsStore::SetInt("askedForPremission", 1);
  }
  // Gives null once the panel is gone. PriceLabel dereferences the result, so it may be called
  // only while a panel is open.
  UsePotionScript* Panel() const {
    GameObject* p = l->newPotionMenu.get();
    return p ? p->GetComponent<UsePotionScript>() : nullptr;
  }
  std::string PriceLabel() const {
    auto* t = Panel()->buyWithGems->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
    return t ? t->text : "<no label>";
  }
  // Needs the whole argument to match and searches every call recorded so far, so a test that
  // repeats a purchase has to clear the record first.
  bool AnalyticsSent(const std::string& arg) const {
    for (auto& c : harness->host()->calls)
      if (c.method == "callFlurry" && c.arg == arg) return true;
    return false;
  }
  // The panel pops open over 0.3 s; a player taps once it stands still.
  void OpenPanelWith(const std::string& potionButton) {
    Click(potionButton);
    harness->Seconds(0.4);
  }
  // Opens the panel by potion number, so the test doesn't need a meter low enough to bring up the
  // potion's button.
  void OpenPanel(int potion) {
    l->ShowUsePotionPanel(potion);
    harness->Seconds(0.4);
  }
  // Stands in for the ad's reply: "true" for a video watched to the end, "false" for one that
  // wasn't.
  void AnswerVideo(const char* text) {
    AdManager::EnsureReceiver();  // the host's ad answers arrive at this object
    harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", text);
  }
};

// The ceiling of (1 - meter) x 100 in single precision: 0.37 pays 63, 0.4 pays 61.
TEST_F(PotionsTest, AHappinessPotionForGemsPaysTheMissingPercentInSinglePrecision) {
  struct Case {
    float happiness;
    int xp;
  };
  StartHouse();
  // 1 - 0.4f rounds to 0.60000002 and, times 100, to about 60.000004, so the ceiling is 61; in
  // double precision it would be 60. For 0.37f the product rounds to exactly 63. Changing the type
  // or order of the calculation changes the pay.
  for (const Case& c : {Case{0.37f, 63}, Case{0.4f, 61}}) {
    SCOPED_TRACE(c.happiness);
    // Both cases start from 10 gems, so the price of 3 leaves 7 each time.
    CoinAndLevelManager::totalGems = 10;
    S_HappinesManager::currentHappinesLevel = 0.3f;
    harness->Seconds(1.1);  // the state check shows the potion button
    OpenPanelWith("happinesPotionButton");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Shown("buyWithAd"));
    EXPECT_EQ(PriceLabel(), "3");
    // Set just before the tap, with no tick in between to lower it.
    S_HappinesManager::currentHappinesLevel = c.happiness;
    const int xpBefore = CoinAndLevelManager::xp;
    Panel()->buyWithGems->onClick.Invoke();
    EXPECT_EQ(CoinAndLevelManager::xp - xpBefore, c.xp);
    EXPECT_EQ(S_HappinesManager::currentHappinesLevel, 1.0f);
    EXPECT_EQ(CoinAndLevelManager::totalGems, 7);
    // The new balance must reach the stored settings and the label on screen, not just the
    // variable.
    EXPECT_EQ(Stored("gems"), 7);
    EXPECT_EQ(l->gemDisplay->text, "7");
    EXPECT_FALSE(Shown("happinesPotionButton"));
    harness->Seconds(0.6);  // the panel closes itself
    EXPECT_EQ(l->newPotionMenu.get(), nullptr);
  }
}

TEST_F(PotionsTest, TooFewGemsBuyNothingAndTheButtonComesBackAtOnce) {
  StartHouse();
  // Two gems against a price of 6, so the purchase must be refused.
  CoinAndLevelManager::totalGems = 2;
  S_HungerManager::currentHungerLevel = 0.3f;
  harness->Seconds(1.1);
  OpenPanelWith("hungerPotionButton");
  EXPECT_EQ(PriceLabel(), "6");
  // Read right before the tap and compared exactly afterwards, so even a small change to the meter
  // by a refused purchase shows.
  const float hunger = S_HungerManager::currentHungerLevel;
  const int xpBefore = CoinAndLevelManager::xp;
  Click("buyWithGems");
  EXPECT_EQ(NotificationText(), "You dont have enogh gems to buy this item!");
  EXPECT_EQ(CoinAndLevelManager::totalGems, 2);
  EXPECT_EQ(S_HungerManager::currentHungerLevel, hunger);
  EXPECT_EQ(CoinAndLevelManager::xp, xpBefore);
  EXPECT_TRUE(Shown("hungerPotionButton")) << "still hungry: the state check shows it again";
}

TEST_F(PotionsTest, TheOfferIsAVideoWhenOneIsReadyElseGemsWithThePrice) {
  struct Case {
    int potion;
    const char* price;
  };
  StartHouse();
  for (bool video : {true, false}) {
    // Potion 0 is the hunger potion, 2 sleep and 3 happiness, by the prices their buttons show in
    // the other tests. Potion 1, the max potion, is left out because it costs nothing.
    for (const Case& c : {Case{0, "6"}, Case{2, "5"}, Case{3, "3"}}) {
      SCOPED_TRACE(std::string(video ? "video, potion " : "gems, potion ") + std::to_string(c.potion));
      // Set before the panel opens, so the panel finds it when it makes its offer.
      AdManager::isVideoAvailable = video;
      l->ShowUsePotionPanel(c.potion);
      harness->Frames(1);
      ASSERT_NE(Panel(), nullptr);
      EXPECT_EQ(Shown("buyWithAd"), video);
      EXPECT_EQ(Shown("buyWithGems"), !video);
      EXPECT_EQ(UsePotionScript::useGems, !video);
      if (!video) {
        EXPECT_EQ(PriceLabel(), c.price);
      }
      harness->Back();  // the back key removes the panel at once
      harness->Frames(1);
      // The old panel must be gone before the next round, or its buttons could be mistaken for the
      // new offer.
      EXPECT_EQ(l->newPotionMenu.get(), nullptr);
    }
  }
}

// The video check runs once, half a second after the video button: only a finished video pays.
TEST_F(PotionsTest, APotionForAVideoNeedsTheVideoWatchedToTheEnd) {
  struct Case {
    const char* answer;
    bool drunk;
  };
  StartHouse();
  for (const Case& c : {Case{"true", true}, Case{"false", false}}) {
    SCOPED_TRACE(c.answer);
    // Without this the second case would still find the first one's analytics event and a second
    // video request.
    harness->host()->calls.clear();
    AdManager::isVideoAvailable = true;
    // The missing part is 74.5 percent, rounded up to 75. The pay stays at 75 while the meter is
    // between 0.25 and 0.26, which leaves room for it to sink before the check.
    S_HappinesManager::currentHappinesLevel = 0.255f;  // pays 75 also after a tick or two
    CoinAndLevelManager::totalGems = 10;
    const int xpBefore = CoinAndLevelManager::xp;
    OpenPanel(3);
    Click("buyWithAd");
    EXPECT_EQ(Calls("ShowRewardVide0"), 1);
    AnswerVideo(c.answer);
    // 0.3 s is before the check and 0.6 s after it, so the two waits show that the reply alone
    // fills nothing.
    harness->Seconds(0.3);
    EXPECT_LT(S_HappinesManager::currentHappinesLevel, 0.26f) << "not before the check";
    harness->Seconds(0.3);
    EXPECT_EQ(CoinAndLevelManager::totalGems, 10) << "a video costs no gems";
    EXPECT_EQ(l->newPotionMenu.get(), nullptr);
    if (c.drunk) {
      // Not compared with 1 exactly, because time runs on after the potion is drunk and the meter
      // may already have sunk a little.
      EXPECT_GT(S_HappinesManager::currentHappinesLevel, 0.99f);
      EXPECT_EQ(CoinAndLevelManager::xp - xpBefore, 75);
      EXPECT_TRUE(AnalyticsSent("WatchedVideo***Potion-Happiness"));
    } else {
      EXPECT_LT(S_HappinesManager::currentHappinesLevel, 0.26f);
      EXPECT_EQ(CoinAndLevelManager::xp, xpBefore);
      EXPECT_EQ(NotificationText(), "Something went wrong while you were watching video");
      EXPECT_FALSE(AnalyticsSent("WatchedVideo***Potion-Happiness"));
      Popups()->CloseNotificationPoup();
    }
    harness->Frames(1);
  }
}

TEST_F(PotionsTest, ASleepPotionWakesTheSleepingPetAndTurnsTheLightOnLater) {
  // Starts the house in the bedroom with the pet already asleep and its sleep meter stored as half
  // full.
  engine::SettingsStore::SetInt("bedroomLast", 1);
  engine::SettingsStore::SetInt("sleepingNow", 1);
  engine::SettingsStore::SetFloat("lastSleepLevel", 0.5f);
  StartHouse();
  ASSERT_TRUE(S_SleepManager::isSleeping);
  ASSERT_TRUE(Shown("darknessObj"));
  OpenPanelWith("sleepPotionButton");
  EXPECT_EQ(PriceLabel(), "5");
  const int xpBefore = CoinAndLevelManager::xp;
  // Both levels are read before the tap, because the purchase fills the meter and the pay is
  // worked out from where it stood.
  const float sleep = S_SleepManager::currentSleepLevel;
  const float before = engine::SettingsStore::GetFloat("sleepValueBeforeSleep", 0);
  Click("buyWithGems");
  EXPECT_FALSE(S_SleepManager::isSleeping);
  EXPECT_EQ(Stored("sleepingNow"), 0);
  EXPECT_TRUE(LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).IsName("otvaraoci"));
  EXPECT_EQ(S_SleepManager::currentSleepLevel, 1.0f);
  // Waking pays for the sleep so far, the potion for what it filled.
  const int woken = static_cast<int>(std::ceil((sleep - before) * 100.0f));
  // The two parts are rounded up separately. If the sleep began at 0.5 and stood at 0.625, waking
  // would pay 13 and the potion 38: 51 in all, one more than the 50 for the whole stretch.
  const int filled = static_cast<int>(std::ceil((1.0f - sleep) * 100.0f));
  EXPECT_EQ(CoinAndLevelManager::xp - xpBefore, woken + filled);
  // The pet is awake at once, but the darkness goes only between 6.3 and 6.7 s after the purchase.
  harness->Seconds(6.3);
  EXPECT_TRUE(Shown("darknessObj"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("darknessObj"));
}

TEST_F(PotionsTest, TheMaxPotionAlwaysPaysAHundredAndFillsEveryMeter) {
  StartHouse();
  // Paying by the missing percent would give about 90 for the first value and 5 for the second;
  // the max potion pays 100 for both.
  for (float meters : {0.1f, 0.95f}) {
    SCOPED_TRACE(meters);
    CoinAndLevelManager::xp = 0;  // clear of a level-up
    S_HappinesManager::currentHappinesLevel = S_HungerManager::currentHungerLevel = meters;
    S_SleepManager::currentSleepLevel = S_WCManager::currentWcLevel = meters;
    const int xpBefore = CoinAndLevelManager::xp;
    OpenPanel(1);
    Click("buyWithGems");
    EXPECT_EQ(CoinAndLevelManager::xp - xpBefore, 100);
    for (float m : {S_HappinesManager::currentHappinesLevel, S_HungerManager::currentHungerLevel,
                    S_SleepManager::currentSleepLevel, S_WCManager::currentWcLevel})
      EXPECT_EQ(m, 1.0f);
    // The level kept in stateBeforeWc is filled too, along with the four meters.
    EXPECT_EQ(l->stateBeforeWc, 1.0f);
    // This test never sets the gems, so 10 is what the house starts with, and it must stay the
    // same although the button tapped is the one for gems.
    EXPECT_EQ(CoinAndLevelManager::totalGems, 10) << "free";
    harness->Seconds(0.6);
  }
}

// Bought in the food shop already: they fill and pay, and the sleep potion lets a sleeping pet sleep on.
TEST_F(PotionsTest, KitchenPotionsFillTheirMeterWithoutPayment) {
  engine::SettingsStore::SetInt("bedroomLast", 1);
  engine::SettingsStore::SetInt("sleepingNow", 1);
  StartHouse();
  // Pairs a pointer to the static meter with the method that fills it, so one loop can set, drink
  // and check each potion.
  struct Case {
    const char* name;
    float* meter;
    void (LevelManagerScript::*drink)();
  };
  const Case cases[] = {
      {"happiness", &S_HappinesManager::currentHappinesLevel, &LevelManagerScript::DrinkHappinessPotionFromKitchen},
      {"hunger", &S_HungerManager::currentHungerLevel, &LevelManagerScript::DrinkHungerPotionFromKitchen},
      {"sleep", &S_SleepManager::currentSleepLevel, &LevelManagerScript::DrinkSleepPotionFromKitchen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.meter = 0.37f;
    CoinAndLevelManager::xp = 0;  // clear of a level-up
    const int xpBefore = CoinAndLevelManager::xp;
    std::invoke(c.drink, *l);  // not (l->*c.drink)(): GCC 12 instruments that form wrongly under the sanitizers
    // The same rule as for a bought potion: a meter at 0.37 is missing 63 percent.
    EXPECT_EQ(CoinAndLevelManager::xp - xpBefore, 63);
    EXPECT_EQ(*c.meter, 1.0f);
    EXPECT_EQ(CoinAndLevelManager::totalGems, 10);
  }
  EXPECT_TRUE(S_SleepManager::isSleeping) << "the kitchen's sleep potion doesn't wake the pet";
}

TEST_F(PotionsTest, ClosingPlaysTheReverseAnimationAndTheSecondTapBuysNothing) {
  StartHouse();
  CoinAndLevelManager::totalGems = 10;
  OpenPanel(3);
  Click("buyWithGems");
  auto* panel = l->newPotionMenu.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("potionPanelAnimReverse"));
  std::string why;
  // Goes through the player's way of clicking, which reports whether the tap was accepted. The
  // panel is still there while it closes, so its button can be found but must refuse.
  EXPECT_FALSE(engine::ui::ClickAsPlayer(engine::GameObject::Find("buyWithGems"), &why)) << "one choice per panel";
  // One payment of 3 from 10; a second would leave 4.
  EXPECT_EQ(CoinAndLevelManager::totalGems, 7);
  // The panel outlives the purchase by 0.4 to 0.6 s, which gives the reverse animation time to
  // play before the object is removed.
  harness->Seconds(0.4);
  EXPECT_NE(l->newPotionMenu.get(), nullptr);
  harness->Seconds(0.2);
  EXPECT_EQ(l->newPotionMenu.get(), nullptr);
}

}  // namespace
