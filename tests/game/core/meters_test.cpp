/*
 * Checks how the pet's meters, its states and the first balances come out of the settings store
 * and the time away. Most tests write the store first and then start the main scene, whose
 * controller reads it while starting; others change the live values and call the controller
 * directly. The rates are those of GameTest::DefaultDesign: every meter falls 1 % a minute, and
 * sleep rises 2 % a minute while asleep.
 */
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "tests/game/core/game_fixture.hpp"

using namespace petnook;
using petnook::testing::GameTest;
using engine::SettingsStore;

namespace {
// Writes the last start as the given minutes before the present clock. A negative number puts it
// in the future, as after a clock set back.
void storeLastStartMinutesAgo(double minutes) {
  SettingsStore::SetString("lastStart", (DateTime::Now() + TimeSpan::FromSeconds(-minutes * 60)).ToStoredText());
}
}  // namespace

TEST_F(GameTest, TimeAwayLowersStoredMetersWithClampAndEvenRounding) {
  struct Case {
    float stored;
    double minutesAway;
    float expected;
  };
  // 1 % per minute: 30 min from 0.8 is 0.5; 600 min floors at 0.01; 29.5 rounds to 30, 28.5 to 28.
  StartMainScene();
  // Halves go to the even neighbour. With 29.5 minutes the meter loses 30 %, 0.5 to 0.2; with 28.5
  // it loses 28 %, 0.5 to 0.22. Rounding halves up would make the last one 0.21.
  for (const Case& c : {Case{0.8f, 30, 0.5f}, Case{0.8f, 600, 0.01f}, Case{0.5f, 29.5, 0.2f}, Case{0.5f, 28.5, 0.22f},
                        Case{0.3f, 0, 0.3f}}) {
    SettingsStore::SetFloat("lastHungerLevel", c.stored);
    storeLastStartMinutesAgo(c.minutesAway);
    controller->InitManagers();  // in the same frame: the clock has not moved since the store was written
    EXPECT_NEAR(S_HungerManager::currentHungerLevel, c.expected, 1e-6) << c.stored << " after " << c.minutesAway;
  }
}

TEST_F(GameTest, SleepRisesWhileAwayWhenLeftAsleep) {
  // The store must be filled before the scene starts, since the controller works out the time away
  // as it starts. Ten minutes asleep at 2 % add 0.2 to the stored 0.2.
  SettingsStore::SetFloat("lastSleepLevel", 0.2f);
  SettingsStore::SetInt("sleepingNow", 1);
  storeLastStartMinutesAgo(10);
  StartMainScene();
  EXPECT_NEAR(S_SleepManager::currentSleepLevel, 0.4f, 1e-6);
  EXPECT_TRUE(engine::Debug::Contains("inc since lasta start "));
}

TEST_F(GameTest, FirstStartUsesInitialValuesAndWritesBalances) {
  // The hook runs while the scene is being built, after the default design and before the
  // controller's first frame, so it has to be set before StartMainScene.
  design = [](LevelManagerScript& l) { l.initialHungerValue = 0.7f; };
  StartMainScene();
  EXPECT_TRUE(LevelManagerScript::firstStartEver);
  EXPECT_TRUE(engine::Debug::Contains("FIST START EVER"));
  EXPECT_FLOAT_EQ(S_HungerManager::currentHungerLevel, 0.7f);
  EXPECT_EQ(SettingsStore::GetInt("coins"), 500);
  EXPECT_EQ(SettingsStore::GetInt("gems"), 20);
  EXPECT_EQ(SettingsStore::GetInt("level"), 1);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(SettingsStore::GetInt("xp", -1), 0);
  EXPECT_TRUE(SettingsStore::HasKey("lastStart"));
}

TEST_F(GameTest, TickLowersMetersButNotSleepWhileAsleepAndSavesThem) {
  StartMainScene();
  S_SleepManager::isSleeping = true;
  const float sleep = S_SleepManager::currentSleepLevel;
  // The extra half second keeps the sixtieth tick clear of the edge of the wait.
  harness->Seconds(60.5);  // 60 ticks of 1/60 % each: one percent
  EXPECT_NEAR(S_HungerManager::currentHungerLevel, 0.99f, 1e-4);
  EXPECT_FLOAT_EQ(S_SleepManager::currentSleepLevel, sleep);
  EXPECT_NEAR(SettingsStore::GetFloat("lastHungerLevel"), S_HungerManager::currentHungerLevel, 1e-7);
}

TEST_F(GameTest, StateThresholds) {
  StartMainScene();
  // The test switches the state check on itself and calls CheckStates directly, so no tick changes
  // the levels between setting and checking them.
  LevelManagerScript::checkState = true;
  struct Case {
    float hunger, wc, sleep, happiness;
    bool hungry, dirty, sleepy, unhappy;
  };
  // The limits are strict: a meter exactly at its limit (hunger and happiness 0.5, wc 0.6, sleep
  // 0.25) is still fine, and one just below it is not.
  for (const Case& c : {Case{0.5f, 0.6f, 0.25f, 0.5f, false, false, false, false},
                        Case{0.4999f, 0.5999f, 0.2499f, 0.4999f, true, true, true, true}}) {
    S_HungerManager::currentHungerLevel = c.hunger;
    S_WCManager::currentWcLevel = c.wc;
    S_SleepManager::currentSleepLevel = c.sleep;
    S_HappinesManager::currentHappinesLevel = c.happiness;
    controller->CheckStates();
    EXPECT_EQ(S_HungerManager::isHungry, c.hungry) << c.hunger;
    EXPECT_EQ(S_WCManager::isDirty, c.dirty) << c.wc;
    EXPECT_EQ(S_SleepManager::isSleepy, c.sleepy) << c.sleep;
    EXPECT_EQ(S_HappinesManager::isUnhappy, c.unhappy) << c.happiness;
  }
}

// The time away is held at zero. Two hours of negative time taken at face value would add 120 % to
// the meter instead of leaving it at 0.4.
TEST_F(GameTest, ClockSetBackDoesNotRefillThePet) {
  SettingsStore::SetFloat("lastHungerLevel", 0.4f);
  storeLastStartMinutesAgo(-120);  // the last save lies two hours in the future
  StartMainScene();
  EXPECT_EQ(S_TimeManager::minutesSinceLastStart, 0);
  EXPECT_FLOAT_EQ(S_HungerManager::currentHungerLevel, 0.4f);
}

// A lastStart that can't be read still means the game was played before, so the stored balances
// stay and no first start is declared. An unreadable spin time leaves the wheel free. Each bad
// value is logged exactly once.
TEST_F(GameTest, UnreadableLastStartCountsNoTimeAwayAndKeepsProgress) {
  SettingsStore::SetInt("coins", 1234);
  SettingsStore::SetInt("level", 3);
  SettingsStore::SetFloat("lastHungerLevel", 0.4f);
  SettingsStore::SetString("lastStart", "not a number");
  SettingsStore::SetString("lastSpinTime", "12x");
  StartMainScene();
  EXPECT_FALSE(LevelManagerScript::firstStartEver);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 1234);
  EXPECT_FLOAT_EQ(S_HungerManager::currentHungerLevel, 0.4f);
  EXPECT_TRUE(LevelManagerScript::canSpin);
  EXPECT_EQ(engine::Debug::Count("\"lastStart\" is not a date"), 1);
  EXPECT_EQ(engine::Debug::Count("\"lastSpinTime\" is not a date"), 1);
}
