// Numbers in a valid store that the game never writes: the house starts, draws and plays with each read
// through its range, instead of crashing on a NaN meter or aborting on a negative level.
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/render/window.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/StoredNumbers.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using engine::SettingsStore;
using petnook::testing::HouseTest;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(HouseTest, StoredNumbersOutsideTheirRangesAreReadAsTheNearestSoundValue) {
  SettingsStore::SetFloat("lastHungerLevel", kNaN);  // what SQLite's NULL reads as
  SettingsStore::SetFloat("lastHappinesLevel", 7.5f);
  SettingsStore::SetFloat("lastWcLevel", -2.0f);
  SettingsStore::SetFloat("lastSleepLevel", -kInf);
  SettingsStore::SetInt("level", -4);
  SettingsStore::SetInt("coins", -50);
  SettingsStore::SetInt("gems", std::numeric_limits<int32_t>::max());
  SettingsStore::SetInt("xp", -30);
  StartHouse();

  EXPECT_FLOAT_EQ(S_HungerManager::currentHungerLevel, l->initialHungerValue) << "no number: as if never saved";
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, 1.0f);
  EXPECT_FLOAT_EQ(S_WCManager::currentWcLevel, 0.01f);
  EXPECT_FLOAT_EQ(S_SleepManager::currentSleepLevel, 0.01f);
  EXPECT_EQ(CoinAndLevelManager::currentLevel.level, 1);
  EXPECT_EQ(CoinAndLevelManager::nextLevel.level, 2);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, 0);
  EXPECT_EQ(CoinAndLevelManager::totalGems, stored::kMaxBalance);
  EXPECT_EQ(CoinAndLevelManager::xp, 0);

  // The house draws (a NaN bar crashed the software renderer) and plays on: the next tick saves sound meters.
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  EXPECT_EQ(engine::Window::Capture().width, 720);
  engine::Window::Close();
  harness->Seconds(2);
  EXPECT_FALSE(std::isnan(SettingsStore::GetFloat("lastHungerLevel")));
  EXPECT_TRUE(engine::Debug::Contains("Stored \"lastHungerLevel\" is not a number; treated as absent"));
  EXPECT_EQ(engine::Debug::Count("Stored level -4 is outside the level table; taken as 1"), 1);
}

TEST(StoredCounts, RiseWithoutOverflowAndNeverReadBelowZero) {
  testing_support::Harness harness;
  struct Case {
    std::optional<int32_t> stored;
    int32_t by, expected;
  };
  for (const Case& c : {Case{std::nullopt, 1, 1}, Case{-7, 1, 1}, Case{4, 1, 5},
                        Case{std::numeric_limits<int32_t>::max(), 1, std::numeric_limits<int32_t>::max()}}) {
    if (c.stored) SettingsStore::SetInt("Potions2", *c.stored);
    else SettingsStore::DeleteKey("Potions2");
    stored::AddToCount("Potions2", c.by);
    EXPECT_EQ(SettingsStore::GetInt("Potions2"), c.expected) << (c.stored ? std::to_string(*c.stored) : "absent");
  }
  SettingsStore::SetString("Potions3", "lots");
  EXPECT_EQ(stored::Count("Potions3"), 0) << "another type reads as absent";
}

}  // namespace
