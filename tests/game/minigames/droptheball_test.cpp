// Drop the ball on its real scene: shots aimed and let go with the finger, touches counted through the
// physics, the balls' rise after each shot, the line that ends the run once, gem balls, and the input the
// game ignores.
#include "engine/render/camera.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"
#include "game/minigames/droptheball/UpMovingBalls.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class DropTheBallTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::DropTheBall);
    ASSERT_NE(G(), nullptr);
  }
  static DropTheBallMain* G() { return DropTheBallMain::Instance; }
  static engine::Vector2 Pixel(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  void StartRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    harness->Seconds(DropTheBallMain::kControlsDelay + 0.05);
    ASSERT_TRUE(G()->gameOn);
  }
  // Presses beside the pet's ball, drags and lets go over the world point `to`.
  void Shoot(engine::Vector3 to) {
    harness->Press(Pixel(G()->ball->position() + engine::Vector3{0.6f, -0.6f, 0}));
    harness->Frames(1);
    harness->Move(Pixel(to));
    harness->Frames(2);
    harness->Release();
    harness->Frames(1);
  }
  // Waits for the shot to come back to the top.
  void UntilBack() { ASSERT_TRUE(harness->RunUntil([] { return !G()->played; }, 20)) << "the ball never came back"; }
  static std::vector<UpMovingBalls*> ShownBalls() {
    std::vector<UpMovingBalls*> out;
    for (UpMovingBalls* b : G()->balls)
      if (b->gameObject()->activeSelf()) out.push_back(b);
    return out;
  }
  // Only this ball is left, at (x, y) with `lives`.
  static UpMovingBalls* OnlyBall(float x, float y, int lives) {
    for (UpMovingBalls* b : G()->balls) b->DeactivateBall();
    UpMovingBalls* b = G()->balls[0];
    b->Init(x);
    b->transform()->localPosition.y = y;
    b->SetLives(lives);
    b->GetComponent<engine::SpriteRenderer>()->sprite = G()->ballSprite;
    return b;
  }
  // Drops the pet's ball on the ball from just above it, as a bounce would, and lets the touch happen.
  void DropOn(UpMovingBalls* b) {
    const engine::Vector3 above = b->transform()->position() + engine::Vector3{0.05f, 1.0f, 0};
    G()->ballBody()->SetPosition(above.xy());
    G()->ballBody()->SetVelocity({0, -6});
    G()->ballBody()->SetGravityScale(1);
    harness->Seconds(0.25);
  }
};

TEST_F(DropTheBallTest, ARunStartsWithABallInEveryColumnAndTheControlsASecondLater) {
  Click("StartGame");
  const auto shown = ShownBalls();
  ASSERT_EQ(shown.size(), G()->startPositions.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const engine::Vector3 p = shown[i]->transform()->position();
    EXPECT_FLOAT_EQ(p.x, G()->startPositions[i]->position().x);
    const float steps = (p.y - DropTheBallMain::kNewBallY) / DropTheBallMain::kRiseStep;
    EXPECT_NEAR(steps, std::round(steps), 1e-4f);
    EXPECT_GE(steps, 1 - 1e-4f);
    EXPECT_LE(steps, 3 + 1e-4f);
    EXPECT_GE(shown[i]->lives, 1);
    EXPECT_LE(shown[i]->lives, DropTheBallMain::kMaxNumber);
  }
  // Aiming in the first second does nothing; nor does a shot while one is under way.
  Shoot({0, -2, 0});
  EXPECT_FALSE(G()->played);
  harness->Seconds(1);
  Shoot({0, -2, 0});
  ASSERT_TRUE(G()->played);
  // Aimed up and to the right while it falls: if that were taken, the ball would rise.
  Shoot({3, 6.5f, 0});
  harness->Frames(1);
  EXPECT_LT(G()->ballBody()->velocity().y, 0) << "still on its way down";
  EXPECT_FALSE(G()->arrow->gameObject()->activeSelf());
  UntilBack();
}

// A shot that touches nothing falls to the bottom and still makes every ball rise a step, with one to three
// new balls from the bottom.
TEST_F(DropTheBallTest, AMissStillMakesTheBallsRise) {
  StartRun();
  // Straight down the middle, between the two middle columns.
  for (UpMovingBalls* b : G()->balls) b->DeactivateBall();
  G()->balls[0]->Init(G()->startPositions[0]->position().x);
  G()->balls[0]->MoveBallUp();
  const float before = G()->balls[0]->transform()->position().y;
  const int lives = G()->balls[0]->lives;
  Shoot({0, -3, 0});
  UntilBack();
  EXPECT_EQ(G()->score, 0);
  EXPECT_EQ(G()->balls[0]->lives, lives) << "untouched";
  EXPECT_NEAR(G()->balls[0]->transform()->position().y, before + DropTheBallMain::kRiseStep, 1e-4f);
  const auto shown = ShownBalls();
  EXPECT_GE(shown.size(), 2u);
  EXPECT_LE(shown.size(), 4u);
  for (UpMovingBalls* b : shown) {
    if (b == G()->balls[0]) continue;
    EXPECT_NEAR(b->transform()->position().y, DropTheBallMain::kNewBallY + DropTheBallMain::kRiseStep, 1e-4f);
  }
  EXPECT_FLOAT_EQ(G()->ball->position().y, G()->ballStartPos.y) << "back at the top";
  EXPECT_EQ(G()->Status().extra.at("shotReady"), (std::variant<int, std::string>(1)));
}

// Every touch takes one, so a six needs six; at zero the ball goes for a point, a gem ball for a gem only.
TEST_F(DropTheBallTest, EveryTouchTakesOneAndAnEmptyBallPays) {
  struct Case {
    const char* name;
    int lives;
    bool gem;
  };
  for (const Case& c : {Case{"a six", 6, false}, Case{"a gem ball", 2, true}}) {
    SCOPED_TRACE(c.name);
    StartRun();
    UpMovingBalls* b = OnlyBall(-0.8f, 0, c.lives);
    if (c.gem) b->GetComponent<engine::SpriteRenderer>()->sprite = G()->gemSprite;
    G()->played = true;  // the ball is in play, as after a shot
    for (int touch = 1; touch <= c.lives; ++touch) {
      DropOn(b);
      ASSERT_EQ(b->lives, c.lives - touch) << "touch " << touch;
      if (touch < c.lives) {
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->livesDisplay->sprite, G()->numberSprites[static_cast<size_t>(c.lives - touch)]);
      }
    }
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->transform()->localPosition.y, DropTheBallMain::kParked.y);
    EXPECT_EQ(G()->score, c.gem ? 0 : 1);
    EXPECT_EQ(G()->diamonds, c.gem ? 1 : 0);
    G()->GameOver();
    ASSERT_TRUE(RunUntilOver());
  }
}

// Balls that cross the line in the same rise end the run once, and the run pays once, 2 s later.
TEST_F(DropTheBallTest, BallsCrossingTogetherEndTheRunOnce) {
  StartRun();
  for (UpMovingBalls* b : G()->balls) b->DeactivateBall();
  const float highest = DropTheBallMain::kNewBallY + 7 * DropTheBallMain::kRiseStep;  // one rise from over
  for (int i = 0; i < 3; ++i) {
    G()->balls[static_cast<size_t>(i)]->Init(G()->startPositions[static_cast<size_t>(i)]->position().x);
    G()->balls[static_cast<size_t>(i)]->transform()->localPosition.y = highest;
  }
  G()->SetScore(4);
  const int interstitialsBefore = Interstitials();
  G()->played = true;
  G()->BallReachedBottom();
  EXPECT_FALSE(G()->gameOn);
  EXPECT_TRUE(G()->gameOverX->gameObject()->activeInHierarchy());
  EXPECT_EQ(G()->gameOverX->parent(), G()->balls[0]->transform()) << "the cross on the first ball over the line";
  harness->Seconds(1.9);
  EXPECT_FALSE(G()->runOver());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(G()->balls[static_cast<size_t>(i)]->gameObject()->activeSelf()) << "in view until the menu";
  harness->Seconds(0.2);
  ASSERT_TRUE(G()->runOver());
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 4);
  EXPECT_EQ(ShownBalls().size(), 0u);
  EXPECT_FALSE(G()->gameOverX->gameObject()->activeSelf());
  EXPECT_EQ(Interstitials(), interstitialsBefore);
  harness->Seconds(3);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 4);
}

// The ball flies without gravity until it touches something: a shot at a wall or the ceiling falls after
// the bounce; one let go on the ball itself waits.
TEST_F(DropTheBallTest, ShotsAtTheWallsComeDownAndOneOnTheBallWaits) {
  StartRun();
  for (UpMovingBalls* b : G()->balls) b->DeactivateBall();
  Shoot(G()->ball->position());
  EXPECT_FALSE(G()->played);
  EXPECT_TRUE(G()->arrow->gameObject()->activeSelf());
  for (engine::Vector3 to : {engine::Vector3{3, 5.6f, 0}, engine::Vector3{-1, 7, 0}}) {
    Shoot(to);
    ASSERT_TRUE(G()->played);
    UntilBack();
  }
}

// The back key in the middle of an aim pauses the game; letting go over the pause panel shoots nothing, and
// after resuming the next aim shoots as usual.
TEST_F(DropTheBallTest, LettingGoOverThePausePanelIsNoShot) {
  StartRun();
  harness->Press(Pixel(G()->ball->position() + engine::Vector3{0.6f, -0.6f, 0}));
  harness->Frames(1);
  harness->Move(Pixel({-2, 0, 0}));
  harness->Frames(2);
  ASSERT_TRUE(G()->drag->gameObject()->activeSelf());
  harness->Back();
  harness->Frames(2);
  ASSERT_TRUE(Shown("exitMenu"));
  harness->Release();
  harness->Frames(2);
  EXPECT_FALSE(G()->played);
  EXPECT_FALSE(G()->drag->gameObject()->activeSelf()) << "no finger marker under the panel";
  Click("ResumeGame");
  harness->Frames(2);
  EXPECT_FALSE(G()->played) << "resuming is no shot either";
  EXPECT_TRUE(G()->arrow->gameObject()->activeSelf());
  Shoot({-2, 0, 0});
  EXPECT_TRUE(G()->played);
}

}  // namespace
