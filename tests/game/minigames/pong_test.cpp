// Pong on its real scene: balls joining as the hits add up, lives lost and the run's end, the continue
// video's two new balls, and the paddle that only slides sideways.
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/pong/PongMiniGameScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class PongTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::Pong);
    ASSERT_NE(P(), nullptr);
    Click("StartGame");
  }
  static PongMiniGameScript* P() { return PongMiniGameScript::Instance; }
  static engine::Vector2 Paddle() { return P()->transform()->position().xy(); }
  static int BallsShown() {
    int n = 0;
    for (engine::Transform* b : P()->balls) n += b->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  static engine::Rigidbody2D* FirstBallInPlay() {
    for (engine::Transform* b : P()->balls)
      if (b->gameObject()->activeSelf()) return b->gameObject()->GetComponent<engine::Rigidbody2D>();
    return nullptr;
  }
  // Every ball in play up under the beam, drifting up, so none comes down by itself while a test acts.
  static void ParkBalls() {
    float x = -2;
    for (engine::Transform* b : P()->balls) {
      if (!b->gameObject()->activeSelf()) continue;
      auto* rb = b->gameObject()->GetComponent<engine::Rigidbody2D>();
      rb->SetPosition({x, 6});
      rb->SetVelocity({0, 1});
      x += 1;
    }
  }
  // A ball in play dropped onto the middle of the paddle: one hit, through the real contact.
  void HitPaddle() {
    ParkBalls();
    engine::Rigidbody2D* ball = FirstBallInPlay();
    ASSERT_NE(ball, nullptr);
    ball->SetPosition(Paddle() + engine::Vector2{0, 1});
    ball->SetVelocity({0, -7});
    const int before = P()->score;
    ASSERT_TRUE(harness->RunUntil([&] { return P()->score > before; }, 2)) << "no hit";
    EXPECT_EQ(P()->score, before + 1);
  }
  // A ball in play dropped past the paddle onto the edge below.
  void LoseABall() {
    ParkBalls();
    engine::Rigidbody2D* ball = FirstBallInPlay();
    ASSERT_NE(ball, nullptr);
    ball->SetPosition({Paddle().x, -7.5f});
    ball->SetVelocity({0, -7});
    const int before = PongMiniGameScript::numberOfLifes;
    ASSERT_TRUE(harness->RunUntil([&] { return PongMiniGameScript::numberOfLifes < before; }, 2)) << "not lost";
  }
};

// With one ball in play the second joins at the 8th hit, the third 16 hits after; with three the count
// starts again every 24 hits and no ball joins.
TEST_F(PongTest, BallsJoinAsTheHitsAddUp) {
  for (int hits = 1; hits <= 72; ++hits) {
    SCOPED_TRACE(hits);
    HitPaddle();
    ASSERT_EQ(P()->score, hits);
    const int expected = hits < 8 ? 1 : hits < 24 ? 2 : 3;
    EXPECT_EQ(PongMiniGameScript::numberOfActiveBalls, expected);
    EXPECT_EQ(BallsShown(), expected);
    if (hits >= 24) {
      EXPECT_EQ(P()->numberOfHits, (hits - 24) % 24);
    }
  }
  EXPECT_EQ(ui::GetText(P()->scoreDisplay), std::to_string(P()->score));
}

// A ball lost with lives left is replaced; the last life ends the run even with other balls still in play.
TEST_F(PongTest, LosingTheLastLifeEndsTheRunWhateverIsStillInPlay) {
  for (int i = 0; i < 8; ++i) HitPaddle();
  ASSERT_EQ(PongMiniGameScript::numberOfActiveBalls, 2);
  for (int lives = 2; lives >= 1; --lives) {
    LoseABall();
    EXPECT_EQ(PongMiniGameScript::numberOfLifes, lives);
    EXPECT_EQ(ui::GetText(P()->lifes), std::to_string(lives));
    EXPECT_EQ(PongMiniGameScript::numberOfActiveBalls, 2) << "a new ball drops for the lost one";
    EXPECT_EQ(BallsShown(), 2);
  }
  for (int i = 0; i < 4; ++i) HitPaddle();  // 12 hits: 12 coins, 1 gem
  LoseABall();
  ASSERT_TRUE(RunUntilOver(1)) << "no video: the run pays at once";
  EXPECT_EQ(BallsShown(), 0);
  EXPECT_EQ(PongMiniGameScript::numberOfActiveBalls, 0);
  EXPECT_FALSE(P()->gameOn);
  EXPECT_EQ(P()->RunCoins(), 12);
  EXPECT_EQ(P()->RunGems(), 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 12);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
  EXPECT_NEAR(Paddle().x, P()->defaultPlayerPos.x, 1e-4f) << "the paddle is back in the middle";
  // The game display stays under the menu: the back key there stops the clock.
  EXPECT_TRUE(Shown("gameOverMenu"));
  EXPECT_TRUE(Shown("gameMenu"));
  harness->Back();
  EXPECT_TRUE(Shown("exitMenu"));
  EXPECT_EQ(engine::Time::timeScale, 0);
  harness->Back();
  EXPECT_EQ(engine::Time::timeScale, 1);
  // Again: a new run, as from the start.
  Click("Replay");
  EXPECT_EQ(P()->score, 0);
  EXPECT_EQ(PongMiniGameScript::numberOfLifes, 3);
  EXPECT_EQ(PongMiniGameScript::numberOfActiveBalls, 1);
  EXPECT_EQ(BallsShown(), 1);
}

// A completed continue video gives three lives and two new balls; the score carries on.
TEST_F(PongTest, AContinueDropsTwoNewBalls) {
  for (int i = 0; i < 8; ++i) HitPaddle();
  AnswerVideoAvailable(true);
  for (int i = 0; i < 3; ++i) LoseABall();
  harness->Frames(1);
  ASSERT_TRUE(Shown("secondChanceMenu"));
  EXPECT_EQ(BallsShown(), 0);
  Click("Continue");
  AnswerVideoWatched(true);
  harness->Seconds(1.1);
  EXPECT_TRUE(P()->gameOn);
  EXPECT_EQ(PongMiniGameScript::numberOfLifes, 3);
  EXPECT_EQ(ui::GetText(P()->lifes), "3");
  EXPECT_EQ(PongMiniGameScript::numberOfActiveBalls, 2);
  EXPECT_EQ(BallsShown(), 2);
  EXPECT_EQ(P()->score, 8);
  EXPECT_EQ(AnalyticsCount("WatchedVideo***Pong"), 1);
  // The second end is final.
  for (int i = 0; i < 3; ++i) LoseABall();
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 8);
}

// A drag moves the paddle by the finger's sideways movement only, inside the range by the walls; a finger
// moving on the pause button does not move it.
TEST_F(PongTest, ThePaddleSlidesOnlySideways) {
  const engine::Vector2 start = Paddle();
  const float unitsPerPixel = 16.0f / 1280;
  harness->Press({360, 1000});
  harness->Frames(1);
  harness->Move({260, 700});  // left and up
  harness->Seconds(0.05);  // a physics step after the move
  EXPECT_NEAR(Paddle().x, start.x - 100 * unitsPerPixel, 0.02f);
  EXPECT_FLOAT_EQ(Paddle().y, start.y);
  harness->Move({-400, 1200});
  harness->Seconds(0.05);  // a physics step after the move
  EXPECT_NEAR(Paddle().x, PongMiniGameScript::playerLeftClampX, 1e-4f);
  EXPECT_FLOAT_EQ(PongMiniGameScript::playerLeftClampX, P()->leftWall->position().x + 2);
  harness->Release();
  harness->Frames(1);
  harness->Press({600, 1000});
  harness->Frames(1);
  harness->Move({1400, 1000});
  harness->Seconds(0.05);  // a physics step after the move
  harness->Release();
  harness->Frames(1);
  EXPECT_NEAR(Paddle().x, PongMiniGameScript::playerRightClampX, 1e-4f);
  EXPECT_FLOAT_EQ(Paddle().y, start.y);
  const float x = Paddle().x;
  harness->Press({68, 70});  // the pause button
  harness->Frames(1);
  harness->Move({90, 80});
  harness->Seconds(0.05);  // a physics step after the move
  EXPECT_FLOAT_EQ(Paddle().x, x);
  harness->Release();
  harness->Frames(1);
  EXPECT_TRUE(Shown("exitMenu"));
}

}  // namespace
