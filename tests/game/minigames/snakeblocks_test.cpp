// Snake and blocks on its real scene: what a block costs and how long it takes, the row it opens, two blocks
// met at once, the balls and gems eaten, the lives label, the continue, steering, and the climb per frame.
#include <string>

#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"
#include "game/minigames/snakeblocks/SnakeControl.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class SnakeTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::SnakeAndBlocks);
    ASSERT_NE(G(), nullptr);
  }
  static SnakeCamControl* G() { return SnakeCamControl::Instance; }
  static SnakeControl* Head() { return G()->snakeHead; }
  static float HeadY() { return Head()->transform()->position().y; }
  static std::string Lives() { return SnakeCamControl::s_lifesDisplay->text; }

  // Starts a run with nothing on the way yet: the first row and its balls are put aside.
  void StartRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    ClearTheWay();
  }
  static void ClearTheWay() {
    for (engine::Transform* row : G()->blocksGroups) row->SetPosition({0, HeadY() + 500, 0});
    for (engine::Transform* ball : G()->eatables) ball->gameObject()->SetActive(false);
  }
  // The next row comes `above` units over the head, its blocks numbered as given.
  static engine::Transform* RowAhead(std::vector<int> numbers, float above = 2) {
    const int index = G()->blockCtrl;
    G()->PositionBlockGroup();
    for (engine::Transform* ball : G()->eatables) ball->gameObject()->SetActive(false);
    engine::Transform* row = G()->blocksGroups[static_cast<size_t>(index)];
    row->SetPosition({0, HeadY() + above, 0});
    for (size_t i = 0; i < numbers.size(); ++i) {
      engine::Transform* b = row->GetChild(static_cast<int>(i));
      b->gameObject()->name = std::to_string(numbers[i]);
      b->GetChild(0)->gameObject()->GetComponent<engine::TextRenderer>()->text = std::to_string(numbers[i]);
    }
    return row;
  }
  static engine::Transform* BallAhead(int column, const std::string& name, float above = 1.5f) {
    engine::Transform* ball = G()->eatables[static_cast<size_t>(column)];
    ball->gameObject()->name = name;
    ball->SetPosition({G()->blockXPositions[column], HeadY() + above, 0});
    ball->gameObject()->SetActive(true);
    return ball;
  }
  bool RunUntilStopped() {
    return harness->RunUntil([] { return !SnakeControl::moveUp; }, 5);
  }
  static int Tail() { return Head()->Length() - 1; }
  static bool Shows(engine::Transform* t) { return t->gameObject()->activeInHierarchy(); }
  static bool RowIsOpen(engine::Transform* row) {
    for (int i = 0; i < row->childCount(); ++i)
      if (row->GetChild(i)->gameObject()->GetComponent<engine::Collider2D>()->enabled()) return false;
    return true;
  }
};

// A block numbered n takes one ball every third frame until it breaks; with exactly n balls behind it the
// snake breaks it and goes on as its head alone, and the next block ends the run at its first hit.
TEST_F(SnakeTest, ABlockTakesABallEveryThirdFrameUntilItBreaks) {
  StartRun();
  EXPECT_EQ(Tail(), SnakeControl::kTailAtStart);
  harness->Frames(1);
  EXPECT_EQ(Lives(), "5") << "the head counts";
  engine::Transform* row = RowAhead({4, 4, 4, 4, 4});
  ASSERT_TRUE(RunUntilStopped());
  engine::Transform* block = row->GetChild(2);
  const float stoppedAt = HeadY();
  int frames = 0;
  while (Shows(block) && frames < 100) {
    harness->Frames(1);
    ++frames;
    if (Shows(block)) {
      EXPECT_LE(HeadY(), stoppedAt + 1e-4f) << "stopped while it breaks";
    }
  }
  EXPECT_NEAR(frames, 3 * 4, 1) << "four balls, one every third frame";
  EXPECT_EQ(Tail(), 0);
  EXPECT_EQ(G()->score, 1);
  EXPECT_TRUE(SnakeControl::moveUp);
  EXPECT_TRUE(RowIsOpen(row)) << "the whole row lets the snake through";
  EXPECT_TRUE(Shows(row->GetChild(0))) << "the other blocks stay to be seen";
  harness->Seconds(1.5);
  EXPECT_GT(HeadY(), row->position().y + 1) << "through the row";
  EXPECT_FALSE(G()->runOver());
  // Only its head left: the next block's first hit ends the run.
  AdManager::isVideoAvailable = false;
  engine::Transform* next = RowAhead({3, 3, 3, 3, 3});
  ASSERT_TRUE(RunUntilStopped());
  harness->Frames(4);
  EXPECT_TRUE(G()->runOver());
  EXPECT_EQ(next->GetChild(2)->gameObject()->name, "2");
  EXPECT_TRUE(Shows(next->GetChild(2)));
  EXPECT_EQ(G()->RunCoins(), 1);
}

// Touching two blocks at once, the one met last is broken, from its full number, and the row opens.
TEST_F(SnakeTest, BetweenTwoBlocksTheLastOneMetIsBroken) {
  StartRun();
  Head()->AddTail(6);
  // Halfway between columns 2 and 3.
  const float between = (G()->blockXPositions[2] + G()->blockXPositions[3]) / 2;
  Head()->transform()->SetPosition({between, HeadY(), 0});
  harness->Frames(1);
  ASSERT_NEAR(Head()->transform()->position().x, between, 1e-4f);
  engine::Transform* row = RowAhead({9, 9, 2, 3, 9});
  ASSERT_TRUE(RunUntilStopped());
  engine::GameObject* hit = Head()->goToDestroy;
  ASSERT_TRUE(hit == row->GetChild(2)->gameObject() || hit == row->GetChild(3)->gameObject());
  EXPECT_EQ(Head()->blockValue, hit == row->GetChild(2)->gameObject() ? 2 : 3) << "from its full number";
  const int tail = Tail();
  ASSERT_TRUE(harness->RunUntil([] { return SnakeControl::moveUp; }, 2));
  EXPECT_EQ(tail - Tail(), Head()->blockValue);
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_TRUE(RowIsOpen(row));
  EXPECT_TRUE(Shows(hit == row->GetChild(2)->gameObject() ? row->GetChild(3) : row->GetChild(2))) << "its neighbour stays";
}

// A ball adds its number of balls to the tail and a point; a gem adds a gem and no balls.
TEST_F(SnakeTest, BallsGrowTheTailAndGemsPayAGem) {
  StartRun();
  const float x = Head()->transform()->position().x;
  const int column = 2;
  ASSERT_NEAR(x, G()->blockXPositions[column], 1e-4f);
  engine::Transform* ball = BallAhead(column, "4");
  ASSERT_TRUE(harness->RunUntil([&] { return !Shows(ball); }, 3));
  harness->Frames(2);
  EXPECT_EQ(Tail(), 4 + 4);
  EXPECT_EQ(G()->score, 1);
  EXPECT_EQ(Lives(), "9");
  // The new balls line up behind the tail, each a ball's spacing from the one before.
  engine::Transform* snake = Head()->parent;
  for (int i = 1; i < snake->childCount(); ++i)
    EXPECT_NEAR(engine::Vector3::Distance(snake->GetChild(i)->position(), snake->GetChild(i - 1)->position()), SnakeControl::offset, 0.01f);
  engine::Transform* gem = BallAhead(column, SnakeCamControl::kGemName);
  ASSERT_TRUE(harness->RunUntil([&] { return !Shows(gem); }, 3));
  harness->Frames(1);
  EXPECT_EQ(G()->diamonds, 1);
  EXPECT_EQ(ui::GetText(G()->diamondDisplay), "1");
  EXPECT_EQ(Tail(), 8);
  EXPECT_EQ(G()->score, 1);
}

// Each row's balls are numbered 1 to 4 and drawn as balls, or are gems, drawn as gems and without a number:
// about one ball in twenty, and ball 0 one row in five besides.
TEST_F(SnakeTest, EveryBallLooksLikeWhatItGives) {
  StartRun();
  int balls = 0, gems = 0, firstGems = 0;
  const int rows = 400;
  for (int r = 0; r < rows; ++r) {
    G()->PositionBlockGroup();
    int shown = 0;
    for (engine::Transform* b : G()->eatables) {
      if (!b->gameObject()->activeSelf()) continue;
      ++shown;
      const bool gem = b->gameObject()->name == SnakeCamControl::kGemName;
      const auto* sprite = b->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite.get();
      EXPECT_EQ(sprite, gem ? G()->diamondSprite.get() : G()->collectableSprite.get());
      EXPECT_EQ(b->GetChild(0)->gameObject()->activeSelf(), !gem) << "a number only on a ball";
      if (gem) {
        ++gems;
        if (b == G()->eatables[0]) ++firstGems;
      } else {
        const int n = std::stoi(b->gameObject()->name);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4);
        ++balls;
      }
    }
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 5);
    for (engine::Transform* b : G()->eatables) b->gameObject()->SetActive(false);
  }
  EXPECT_NEAR(static_cast<double>(firstGems) / rows, 0.24, 0.07);
  EXPECT_NEAR(static_cast<double>(gems) / (gems + balls), 0.08, 0.03);
}

// A completed continue video gives a head-only snake four new balls and a fresh row 15 above the camera;
// the second end is final.
TEST_F(SnakeTest, AContinueGivesFourBallsAndAFreshRow) {
  StartRun();
  AnswerVideoAvailable(true);
  const float before = HeadY();
  RowAhead({1, 1, 1, 1, 1});
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(RunUntilStopped());
    ASSERT_TRUE(harness->RunUntil([] { return SnakeControl::moveUp; }, 2));
    RowAhead({1, 1, 1, 1, 1});
  }
  ASSERT_EQ(Tail(), 0);
  ASSERT_TRUE(RunUntilStopped());
  harness->Frames(4);
  ASSERT_TRUE(Shown("secondChanceMenu"));
  EXPECT_FALSE(G()->gameOn);
  EXPECT_FALSE(G()->runOver()) << "nothing paid yet";
  const float headY = HeadY();
  Click("Continue");
  AnswerVideoWatched(true);
  harness->Seconds(1.1);
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_TRUE(G()->gameOn);
  EXPECT_EQ(Tail(), 4);
  EXPECT_EQ(G()->score, 4) << "score kept: four blocks broken; the one that stopped the head alone stands";
  EXPECT_GT(HeadY(), before);
  EXPECT_NEAR(HeadY(), headY, 0.5f) << "it climbs on from where it stopped";
  // Exactly one row shows, 15 above the camera as it was placed, with no block held.
  int shown = 0;
  for (engine::Transform* row : G()->blocksGroups)
    if (Shows(row)) {
      ++shown;
      EXPECT_NEAR(row->position().y, HeadY() + SnakeCamControl::kCameraAboveHead + SnakeCamControl::kRowAbove, 0.5f);
    }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(AnalyticsCount("WatchedVideo***SnakeVblock"), 1);
  // The second end pays at once.
  ClearTheWay();
  Head()->AddTail(0);
  G()->GameOver();
  harness->Frames(2);
  EXPECT_TRUE(G()->runOver());
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 4);
}

// The head follows the finger sideways, never past the screen's edges; a press on the pause button does
// not steer.
TEST_F(SnakeTest, TheFingerSteersWithinTheScreen) {
  StartRun();
  harness->Press({700, 900});
  harness->Seconds(1);
  EXPECT_NEAR(Head()->transform()->position().x, SnakeControl::playerRightClampX, 0.05f);
  harness->Move({20, 900});
  harness->Seconds(1);
  EXPECT_NEAR(Head()->transform()->position().x, SnakeControl::playerLeftClampX, 0.05f);
  harness->Move({360, 900});
  harness->Seconds(1);
  EXPECT_NEAR(Head()->transform()->position().x, 0, 0.05f);
  harness->Release();
  harness->Frames(1);
  const float x = Head()->transform()->position().x;
  Click("PauseGame");
  Click("ResumeGame");
  harness->Seconds(0.5);
  EXPECT_FLOAT_EQ(Head()->transform()->position().x, x);
  EXPECT_LT(SnakeControl::playerLeftClampX, -3.5f);
  EXPECT_GT(SnakeControl::playerRightClampX, 3.5f);
}

// The climb is a fixed amount per frame, speeding up by a fixed amount each frame, so more frames a second
// climb faster; the pause stops it.
TEST_F(SnakeTest, TheSnakeClimbsAFixedAmountPerFrame) {
  StartRun();
  harness->Frames(1);
  const float y0 = HeadY(), s0 = Head()->speed;
  const int n = 60;
  harness->Frames(n);
  float expected = 0;
  for (int i = 1; i <= n; ++i) expected += std::min(s0 + SnakeControl::kSpeedGain * static_cast<float>(i), SnakeControl::kMaxSpeed);
  EXPECT_NEAR(HeadY() - y0, expected, 1e-3f);
  Click("PauseGame");
  const float paused = HeadY();
  harness->Frames(30);
  EXPECT_FLOAT_EQ(HeadY(), paused);
  EXPECT_FALSE(G()->gameOn);
  Click("ResumeGame");
  EXPECT_TRUE(G()->gameOn);
}

// A round drawn as a player sees it, from the game's own pictures (PETNOOK_RENDER_SHOTS keeps the frame).
TEST_F(SnakeTest, ARoundIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  StartRun();
  Head()->AddTail(8);
  RowAhead({3, 12, 7, 1, 19}, 3);
  BallAhead(0, "2", 1.5f);
  BallAhead(4, SnakeCamControl::kGemName, 2.2f);
  ASSERT_TRUE(RunUntilStopped());
  harness->Frames(5);
  EXPECT_FALSE(Shot("snakeblocks_round").empty());
  engine::Window::Close();
}

}  // namespace
