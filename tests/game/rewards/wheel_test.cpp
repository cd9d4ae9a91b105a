// The prize wheel: where it can stop, what each segment pays, the spin's timing, the pin's ticks and the
// cool-down that claiming or closing starts.
#include <cmath>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/rewards/SpiningWheelPinScript.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"

using namespace petnook;
using petnook::testing::RewardsTest;
using engine::GameObject;
using engine::SettingsStore;

namespace {

class WheelTest : public RewardsTest {
 protected:
  SpinWheel* Open() {
    LevelManagerScript::Instance->ShowSpinMenu();
    harness->Frames(1);
    return OpenWheel();
  }
  // Spins through the button and waits for the prize.
  void SpinToPrize(SpinWheel* wheel) {
    Click("spinButton");
    ASSERT_TRUE(harness->RunUntil([&] { return wheel->prizeShown(); }, 20));
  }
  static SpiningWheelPinScript* Pin() {
    return LevelManagerScript::Instance->newSpinMenu.get()->GetComponentInChildren<SpiningWheelPinScript>(true);
  }
};

TEST_F(WheelTest, OpeningFillsTheCanvasHidesThePetAndRestsOnAWholeSegment) {
  for (uint64_t seed : {3u, 4u, 5u}) {
    engine::Random::InitState(seed);
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    GameObject* menu = LevelManagerScript::Instance->newSpinMenu.get();
    EXPECT_EQ(menu->transform()->parent(), canvas->transform());
    EXPECT_EQ(engine::ui::RectTransform::Of(menu)->rect().size(), engine::ui::RectTransform::Of(canvas)->rect().size());
    EXPECT_FALSE(pet->activeSelf());
    EXPECT_EQ(wheel->anglePerItem, 30);
    EXPECT_NEAR(std::remainder(wheel->Rotation(), 30.0f), 0, 1e-3);
    EXPECT_TRUE(wheel->spinButton->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->itemWonBg->activeSelf());
    LevelManagerScript::Instance->CloseSpinMenu();
    harness->Frames(1);
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_EQ(GameObject::FindIncludingInactive("SpinMenu"), nullptr);
  }
}

// Every spin starts on a whole segment and turns twice a whole number of segments plus whole double
// turns, so it stops on an even segment; each of the six comes up about as often as the others.
class WheelSpinsTest : public WheelTest {
 protected:
  void SetUp() override {
    options.frameTime = 0.05f;  // coarse frames: the stop angle does not depend on them
    WheelTest::SetUp();
  }
};

TEST_F(WheelSpinsTest, OnlyEvenSegmentsPayOverManySeededSpins) {
  constexpr int kSpins = 180;
  std::map<int, int> stops;
  for (int seed = 1; seed <= kSpins; ++seed) {
    engine::Random::InitState(static_cast<uint64_t>(seed));
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    wheel->StartSpinning();
    ASSERT_TRUE(harness->RunUntil([&] { return wheel->prizeShown(); }, 20)) << "seed " << seed;
    const float stop = wheel->Rotation();
    EXPECT_NEAR(std::remainder(stop, 60.0f), 0, 1e-3) << "seed " << seed << " stopped at " << stop;
    EXPECT_EQ(wheel->prizeIndex() % 2, 0) << "seed " << seed;
    ++stops[wheel->prizeIndex()];
    LevelManagerScript::Instance->Claim();
    harness->Frames(1);
  }
  ASSERT_EQ(stops.size(), 6u);
  for (auto [segment, count] : stops) {
    SCOPED_TRACE(segment);
    EXPECT_GE(count, 12);  // 30 expected; 3.6 standard deviations either side
    EXPECT_LE(count, 48);
  }
}

// Each segment's prize, against balances of 1000 coins and 100 gems and 3 owned potions of each kind.
TEST_F(WheelTest, EachSegmentPaysItsPrizeAndShowsIt) {
  enum Display { Coins, Gems, HungerPotion, HappinessPotion, Jackpot };
  struct Case {
    int segment;
    int coins, gems, hungerPotions, happinessPotions;
    Display display;
    int amount;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, Gems, 1},          {1, 500, 0, 0, 0, Coins, 500},    {2, 0, 0, 1, 0, HungerPotion, 0},
      {3, 200, 0, 0, 0, Coins, 200},     {4, 0, 10, 0, 0, Gems, 10},       {5, 10, 0, 0, 0, Coins, 10},
      {6, 1000, 50, 0, 0, Jackpot, 0},   {7, 0, 5, 0, 0, Gems, 5},         {8, 1000, 0, 0, 0, Coins, 1000},
      {9, 0, 0, 0, 1, HappinessPotion, 0}, {10, 50, 0, 0, 0, Coins, 50},   {11, 1500, 0, 0, 0, Coins, 1500},
  };
  SpinWheel* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segment);
    SetBalances(1000, 100);
    SettingsStore::SetInt("Potions2", 3);
    SettingsStore::SetInt("Potions3", 3);
    for (GameObject* d : {wheel->coinsOrDiamondsWon, wheel->potionWons, wheel->jackpotWon}) d->SetActive(false);

    wheel->PayPrize(c.segment);
    EXPECT_EQ(CoinAndLevelManager::totalCoins, 1000 + c.coins);
    EXPECT_EQ(CoinAndLevelManager::totalGems, 100 + c.gems);
    EXPECT_EQ(SettingsStore::GetInt("Potions2"), 3 + c.hungerPotions);
    EXPECT_EQ(SettingsStore::GetInt("Potions3"), 3 + c.happinessPotions);

    const bool money = c.display == Coins || c.display == Gems;
    EXPECT_EQ(wheel->coinsOrDiamondsWon->activeSelf(), money);
    EXPECT_EQ(wheel->potionWons->activeSelf(), c.display == HungerPotion || c.display == HappinessPotion);
    EXPECT_EQ(wheel->jackpotWon->activeSelf(), c.display == Jackpot);
    engine::Transform* t = wheel->coinsOrDiamondsWon->transform();
    if (money) {
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t->GetChild(i)->gameObject()->GetComponent<engine::ui::Image>()->sprite,
                  c.display == Coins ? wheel->coinSprite : wheel->diamondSprite);
      }
      EXPECT_EQ(t->GetChild(5)->gameObject()->GetComponent<engine::ui::Text>()->text, std::to_string(c.amount));
    }
    if (c.display == HungerPotion || c.display == HappinessPotion) {
      EXPECT_EQ(wheel->potionWons->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>()->sprite,
                c.display == HungerPotion ? wheel->hungerPotion : wheel->happinesPotion);
    }
  }
}

// A spin lasts 5 s per double turn drawn (10 s or 15 s), the prize comes 1.1 s after the stop, is paid
// and saved at once, and the spin can't be started again.
TEST_F(WheelTest, ASpinRunsItsTimeThenPaysAfterAPauseAndSaves) {
  std::map<int, int> durations;
  for (uint64_t seed = 1; durations.size() < 2 && seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    SetBalances(1000, 100);
    Click("spinButton");
    const double started = engine::Time::time();
    EXPECT_TRUE(wheel->spinning());
    EXPECT_FALSE(wheel->spinButton->gameObject()->activeSelf());
    EXPECT_EQ(wheel->spinDuration(), 5.0f * static_cast<float>(wheel->randomTime));
    ++durations[wheel->randomTime];

    ASSERT_TRUE(harness->RunUntil([&] { return !wheel->spinning(); }, 20));
    const double stopped = engine::Time::time();
    EXPECT_NEAR(stopped - started, 5.0 * wheel->randomTime, 0.05);
    EXPECT_FALSE(LevelManagerScript::canSpin);
    EXPECT_FALSE(wheel->prizeShown());
    ASSERT_TRUE(harness->RunUntil([&] { return wheel->prizeShown(); }, 3));
    EXPECT_NEAR(engine::Time::time() - stopped, 1.1, 0.05);
    EXPECT_TRUE(wheel->claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(wheel->itemWonBg->activeSelf());
    EXPECT_EQ(engine::ui::RectTransform::Of(wheel->wheelHolder)->anchoredPosition, engine::Vector2(1000, 1000.2f));

    // Saved as it was paid: the store's durable copy has the new balances.
    const int coins = CoinAndLevelManager::totalCoins, gems = CoinAndLevelManager::totalGems;
    EXPECT_GT(coins + gems, 1100);
    for (auto& [key, value] : engine::OpenMemoryBackend(options.storeName)->LoadAll()) {
      if (key == "coins") {
        EXPECT_EQ(std::get<int32_t>(value), coins);
      }
      if (key == "gems") {
        EXPECT_EQ(std::get<int32_t>(value), gems);
      }
    }
    // The backdrop's rays turn slowly while the prize is shown.
    GameObject* rays = wheel->rotatingItemWonBg;
    ASSERT_NE(rays, nullptr);
    const float before = rays->transform()->localEulerAngles().z;
    harness->Seconds(2);
    EXPECT_NEAR(std::remainder(rays->transform()->localEulerAngles().z - before, 360.0f), -10, 0.2);

    const int prize = wheel->prizeIndex();
    wheel->StartSpinning();
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(wheel->prizeIndex(), prize);
    Click("claimButton");
    EXPECT_EQ(LevelManagerScript::Instance->newSpinMenu.get(), nullptr);
    EXPECT_TRUE(pet->activeSelf());
  }
  EXPECT_EQ(durations.size(), 2u) << "both 10 s and 15 s spins came up";
}

// Closing without spinning stores the spin time just as claiming does, so the wheel is locked on the
// next start.
TEST_F(WheelTest, ClosingBeforeASpinStartsTheCoolDown) {
  ASSERT_FALSE(SettingsStore::HasKey("lastSpinTime"));
  ASSERT_TRUE(LevelManagerScript::canSpin);
  Open();
  Click("closeButton");
  EXPECT_EQ(LevelManagerScript::Instance->newSpinMenu.get(), nullptr);
  EXPECT_TRUE(pet->activeSelf());
  const auto stored = S_TimeManager::ReadStoredDate("lastSpinTime");
  ASSERT_TRUE(stored.has_value());
  EXPECT_LE(std::abs((DateTime::Now() - *stored).TotalSeconds()), 1.0);

  Restart(true);
  StartMainScene();
  EXPECT_FALSE(LevelManagerScript::canSpin);
}

// A spin won through the balloon's video leaves the cool-down as it was; one from the wheel button
// starts it. Either way the next claim starts it again.
TEST_F(WheelTest, ABalloonSpinLeavesTheCoolDownAlone) {
  struct Case {
    const char* name;
    bool fromBalloon;
  };
  for (const Case& c : {Case{"balloon", true}, Case{"wheel button", false}}) {
    SCOPED_TRACE(c.name);
    SettingsStore::DeleteKey("lastSpinTime");
    if (c.fromBalloon) {
      LevelManagerScript::Instance->shouldSetSpinTime = false;  // popping the balloon clears it
      manager->ShowBaloonPopup();
      harness->Frames(1);
      Click("yesButton");
      harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", "True");
      harness->Seconds(1.1);
    } else {
      LevelManagerScript::Instance->ShowSpinMenu();
      harness->Frames(1);
    }
    SpinWheel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    SpinToPrize(wheel);
    Click("claimButton");
    EXPECT_EQ(SettingsStore::HasKey("lastSpinTime"), !c.fromBalloon);
    EXPECT_TRUE(LevelManagerScript::Instance->shouldSetSpinTime);
    EXPECT_EQ(LevelManagerScript::Instance->newSpinMenu.get(), nullptr);
  }
}

// The pin ticks once for each peg the wheel carries past it, also when a coarse frame carries several.
TEST_F(WheelTest, ThePinTicksOncePerPegThatPassesIt) {
  for (float frame : {1.0f / 60, 0.25f}) {
    SCOPED_TRACE(frame);
    engine::Random::InitState(11);
    SpinWheel* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    SpiningWheelPinScript* pin = Pin();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->pegCount(), 12);
    const float start = wheel->Rotation();
    harness->Frames(5);
    EXPECT_EQ(pin->ticks(), 0);  // at rest a peg never touches the pin

    wheel->StartSpinning();
    const float turned = static_cast<float>(60 * wheel->itemNumber + 720 * wheel->randomTime) - start;
    while (wheel->spinning()) engine::Engine::RunFrame(frame);
    harness->Frames(2);
    const float pegsPassed = turned / 30.0f;
    EXPECT_GE(pin->ticks(), static_cast<int>(std::floor(pegsPassed)) - 1);
    EXPECT_LE(pin->ticks(), static_cast<int>(std::ceil(pegsPassed)) + 1);
    LevelManagerScript::Instance->CloseSpinMenu();
    harness->Frames(1);
  }
}

TEST_F(WheelTest, LeavingTheSamePegTwiceTicksOnce) {
  Open();
  SpiningWheelPinScript* pin = Pin();
  ASSERT_NE(pin, nullptr);
  pin->OnPegLeft("Peg3");
  pin->OnPegLeft("Peg3");
  EXPECT_EQ(pin->ticks(), 1);
  EXPECT_EQ(pin->collName, "Peg3");
  pin->OnPegLeft("Peg2");
  EXPECT_EQ(pin->ticks(), 2);
}

}  // namespace
