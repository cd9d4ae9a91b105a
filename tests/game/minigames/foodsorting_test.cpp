// Food sorting on its real scene: the baskets clicked as a player would, the lowest item deciding a tap,
// items lost at the bottom, levels reached by the run's total, the bonus gem, and a run that ends for good.
#include "game/minigames/foodsorting/FoodSortingMain.hpp"
#include "game/minigames/foodsorting/MovingObj.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class FoodSortingTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::FoodSorting);
    ASSERT_NE(G(), nullptr);
  }
  static FoodSortingMain* G() { return FoodSortingMain::Instance; }
  static std::string Basket(int i) { return "SortItems" + std::to_string(i); }
  // Runs until `n` items are falling in this level.
  void UntilSpawned(size_t n) {
    ASSERT_TRUE(harness->RunUntil([n] { return G()->spawnedObjects.size() >= n; }, 20)) << n << " items";
  }
  static MovingObj* Spawned(size_t i) { return G()->spawnedObjects[i]; }
  // Sorts the lowest item into its own basket.
  void SortRight() {
    MovingObj* lowest = G()->LowestItem();
    ASSERT_NE(lowest, nullptr);
    Click(Basket(lowest->food));
  }
  static int Lives() { return FoodSortingMain::numberOfLifes; }
};

TEST_F(FoodSortingTest, TheLowestItemDecidesATap) {
  Click("StartGame");
  EXPECT_EQ(Lives(), FoodSortingMain::kLives);
  EXPECT_TRUE(Shown(Basket(0)));
  EXPECT_TRUE(Shown(Basket(1)));
  EXPECT_FALSE(Shown(Basket(2))) << "two baskets on the first level";
  UntilSpawned(2);
  MovingObj* lowest = Spawned(0);
  MovingObj* higher = Spawned(1);
  lowest->food = 0;
  higher->food = 1;
  EXPECT_GT(higher->transform()->position().y, lowest->transform()->position().y) << "spawned later, higher up";
  // Basket 1 takes the higher item, but the lowest decides: a wrong tap, a life, a red flash.
  Click(Basket(1));
  EXPECT_EQ(Lives(), FoodSortingMain::kLives - 1);
  EXPECT_EQ(G()->score, 0);
  EXPECT_EQ(G()->LowestItem(), lowest) << "still to sort";
  EXPECT_EQ(lowest->thisR->color, engine::Color::Hex(0xF8837E));
  harness->Seconds(FoodSortingMain::kWrongFlash + 0.05);
  EXPECT_EQ(lowest->thisR->color, engine::Color::white());
  // The right basket takes it into the basket, and the next item is the lowest.
  Click(Basket(0));
  EXPECT_EQ(G()->score, 1);
  EXPECT_TRUE(lowest->collected);
  EXPECT_EQ(G()->LowestItem(), higher);
  ASSERT_TRUE(harness->RunUntil([&] { return !lowest->shown(); }, 2)) << "it flies into the basket and is gone";
  EXPECT_EQ(Lives(), FoodSortingMain::kLives - 1) << "a sorted item is not lost at the bottom";
}

// An item that falls through costs a life and moves the sorting on to the next one; five and the run is over,
// after which nothing more falls or costs anything.
TEST_F(FoodSortingTest, ItemsThatFallThroughCostLivesUntilTheRunEnds) {
  AnswerVideoAvailable(true);
  Click("StartGame");
  UntilSpawned(1);
  MovingObj* first = Spawned(0);
  ASSERT_TRUE(harness->RunUntil([] { return Lives() < FoodSortingMain::kLives; }, 20));
  EXPECT_FALSE(first->shown());
  EXPECT_EQ(FoodSortingMain::collectCtrl, 1);
  EXPECT_EQ(G()->LowestItem(), G()->spawnedObjects.size() > 1 ? Spawned(1) : nullptr);
  G()->SetDiamonds(1);  // a gem tapped on the way: the offer shows even without coins
  ASSERT_TRUE(RunUntilOver(30));
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(G()->RunCoins(), 0);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
  EXPECT_TRUE(Shown("watchVideoButton"));
  for (MovingObj* item : G()->movingObjects) EXPECT_FALSE(item->shown());
  harness->Seconds(15);
  for (MovingObj* item : G()->movingObjects) EXPECT_FALSE(item->shown()) << "nothing falls after the end";
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1) << "paid once";
}

// The level changes once the run's total passes the level's requirement, 0.75 s after the deciding sort,
// with three seconds of rest and one more basket.
TEST_F(FoodSortingTest, LevelsFollowTheRunsTotal) {
  Click("StartGame");
  const int req = G()->levels[0].collectsReq;
  G()->SetScore(req);  // as if sorted earlier in the run
  UntilSpawned(1);
  SortRight();
  EXPECT_EQ(G()->score, req + 1);
  EXPECT_TRUE(G()->calledLvlUp);
  // Taps while the level-up is pending sort nothing, right or wrong.
  G()->GenerateMovingObjects();
  ASSERT_NE(G()->LowestItem(), nullptr);
  const int lives = Lives();
  Click(Basket(0));
  Click(Basket(1));
  EXPECT_EQ(G()->score, req + 1);
  EXPECT_EQ(Lives(), lives);
  harness->Seconds(FoodSortingMain::kLevelUpDelay);
  EXPECT_EQ(G()->currLevel, 1);
  EXPECT_TRUE(Shown("levelUpPanel"));
  EXPECT_TRUE(Shown(Basket(2)));
  for (MovingObj* item : G()->movingObjects) EXPECT_FALSE(item->shown());
  harness->Seconds(FoodSortingMain::kLevelUpPause - 0.1);
  EXPECT_TRUE(G()->spawnedObjects.empty()) << "the pause before the new level's food";
  harness->Seconds(0.2);
  EXPECT_FALSE(Shown("levelUpPanel"));
  EXPECT_FALSE(G()->calledLvlUp);
  EXPECT_EQ(G()->spawnedObjects.size(), 1u);
  EXPECT_FLOAT_EQ(FoodSortingMain::movingSpeed, G()->levels[1].speed);
  // On the last level there is nowhere further to go.
  G()->LoadLevel(static_cast<int>(G()->levels.size()) - 1);
  harness->Seconds(FoodSortingMain::kLevelUpPause + 0.1);
  G()->SetScore(G()->levels.back().collectsReq + 5);
  UntilSpawned(1);
  SortRight();
  EXPECT_FALSE(G()->calledLvlUp);
}

// The bonus gem comes now and then while none shows, pays a gem when tapped, and goes after 4 s.
TEST_F(FoodSortingTest, TheBonusGemComesOneAtATime) {
  Click("StartGame");
  int shown = 0;
  for (int i = 0; i < 300 && shown == 0; ++i) {
    G()->GenerateMovingObjects();
    shown += Shown("CollectDiamond") ? 1 : 0;
  }
  ASSERT_EQ(shown, 1);
  engine::ui::RectTransform* gem = engine::ui::RectTransform::Of(Find("CollectDiamond"));
  const engine::Vector2 at = gem->anchoredPosition;
  EXPECT_GE(at.y, FoodSortingMain::kGemLowest);
  EXPECT_LE(at.y, FoodSortingMain::kGemHighest);
  for (int i = 0; i < 100; ++i) G()->GenerateMovingObjects();
  EXPECT_EQ(gem->anchoredPosition, at) << "not placed again while it shows";
  harness->Frames(10);
  EXPECT_GT(gem->anchoredPosition.y, at.y) << "it floats up";
  Click("CollectDiamond");
  EXPECT_EQ(G()->diamonds, 1);
  EXPECT_FALSE(Shown("CollectDiamond"));
  // Untapped, it goes after its four seconds.
  for (int i = 0; i < 300 && !Shown("CollectDiamond"); ++i) G()->GenerateMovingObjects();
  ASSERT_TRUE(Shown("CollectDiamond"));
  harness->Seconds(FoodSortingMain::kGemLifetime + 0.05);
  EXPECT_FALSE(Shown("CollectDiamond"));
  EXPECT_EQ(G()->diamonds, 1);
}

}  // namespace
