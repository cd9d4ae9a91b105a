/*
 * Checks how experience moves the bar, raises levels and reaches the store. XpChange starts a fill
 * that runs over the following frames, so the tests let game time pass before they read the level,
 * the balances and the saved values. In the flat catalogue every level needs 100 points, which
 * makes a bar of 0.7 mean 70 points.
 */
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/DateTime.hpp"
#include "tests/game/core/game_fixture.hpp"

using namespace petnook;
using petnook::testing::GameTest;
using engine::SettingsStore;
using M = CoinAndLevelManager;

class XpTest : public GameTest {
 protected:
  // Storing the present time as the last start makes this a returning player with no time away, so
  // the given balances are read instead of the first-start ones.
  void StartWith(int level, int xp) {
    SettingsStore::SetString("lastStart", DateTime::Now().ToStoredText());
    SettingsStore::SetInt("level", level);
    SettingsStore::SetInt("xp", xp);
    SettingsStore::SetInt("coins", 100);
    SettingsStore::SetInt("gems", 5);
    StartMainScene();
  }
};

TEST_F(XpTest, BarFillsAtATenthPerSecondAndSavesXp) {
  StartWith(1, 40);
  // 30 points are 0.3 of the bar and take three seconds at a tenth per second; the checks at 2.9
  // and 3.1 seconds stand on either side.
  controller->XpChange(30);
  harness->Seconds(2.9);
  EXPECT_LT(controller->xpBarFill(), 0.7f);
  harness->Seconds(0.2);
  EXPECT_FLOAT_EQ(controller->xpBarFill(), 0.7f);
  EXPECT_EQ(SettingsStore::GetInt("xp"), 70);
  EXPECT_EQ(M::currentLevel.level, 1);
}

TEST_F(XpTest, OverflowRaisesOneLevelPaysBonusAndCarriesInSinglePrecision) {
  struct Case {
    int startXp, inc, carried;
  };
  // 90 + 30 carries 21: 1.2f - 1 is a little above 0.2.
  for (const Case& c : {Case{50, 75, 25}, Case{90, 30, 21}}) {
    StartWith(1, c.startXp);
    controller->XpChange(c.inc);
    harness->Seconds(25);
    EXPECT_EQ(M::currentLevel.level, 2) << c.startXp << "+" << c.inc;
    EXPECT_EQ(M::xp, c.carried) << c.startXp << "+" << c.inc;
    // The bonus is that of the level reached: level 2 pays 20 coins and 2 gems.
    EXPECT_EQ(M::totalCoins, 100 + 20);
    EXPECT_EQ(M::totalGems, 5 + 2);
    EXPECT_EQ(SettingsStore::GetInt("level"), 2);
    EXPECT_EQ(SettingsStore::GetInt("coins"), 120);
    EXPECT_TRUE(engine::Debug::Contains("LEVELING UP from 1 to 2"));
  }
}

TEST_F(XpTest, OneLevelPerXpChange) {
  StartWith(1, 0);
  // 250 points pass two requirements but raise one level, taking 100 off. A later change, even of
  // 0, starts the next rise.
  controller->XpChange(250);
  harness->Seconds(25);
  EXPECT_EQ(M::currentLevel.level, 2);
  EXPECT_EQ(M::xp, 150);  // stays above the requirement until the next change
  controller->XpChange(0);
  harness->Seconds(25);
  EXPECT_EQ(M::currentLevel.level, 3);
}

// The bar shows the ledger: taken points take the bar down with them.
TEST_F(XpTest, NegativeXpLowersXpAndTheBarWithIt) {
  StartWith(1, 60);
  controller->XpChange(-20);
  // Two frames are enough: a loss shows at once, not at the fill's tenth per second, which would
  // need two seconds here.
  harness->Frames(2);
  EXPECT_EQ(M::xp, 40);
  EXPECT_EQ(SettingsStore::GetInt("xp"), 40);
  EXPECT_FLOAT_EQ(controller->xpBarFill(), 0.4f);
}

TEST_F(XpTest, DisplaysShowArgumentsButSaveBalances) {
  StartWith(1, 0);
  // The arguments are for the displays alone. What gets saved is the real balances, so 7 and 0
  // must not reach the store.
  LevelManagerScript::UpdateGemAndCoinDisplays(7, 0);
  EXPECT_EQ(SettingsStore::GetInt("coins"), 100);
  EXPECT_EQ(SettingsStore::GetInt("gems"), 5);
}

TEST_F(XpTest, LevelsAndBalancesSurviveARestart) {
  StartWith(1, 90);
  controller->XpChange(30);
  harness->Seconds(25);
  Restart(false);  // even a crash keeps them: a level-up flushes at once
  // The restart parses the catalogue again but loads no scene; the stored values are read when the
  // main scene starts.
  StartMainScene();
  EXPECT_EQ(M::currentLevel.level, 2);
  EXPECT_EQ(M::totalCoins, 120);
  EXPECT_EQ(M::xp, 21);
}
