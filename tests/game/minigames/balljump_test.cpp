// Ball jump on its real scene: what every third tap does (the camera, the walls, counting a climbed
// obstacle), the sideways kick growing with the obstacles, the run's end on an obstacle or out of sight, and
// the obstacles' size on narrow and 3:4 screens.
#include <cmath>

#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/balljump/BallJumpMain.hpp"
#include "game/minigames/balljump/BallJumpPlayer.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class BallJumpTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::BallJump);
    ASSERT_NE(B(), nullptr);
    Click("StartGame");
    ASSERT_TRUE(B()->gameOn);
  }
  static BallJumpMain* B() { return BallJumpMain::Instance; }
  static engine::Rigidbody2D* Body() { return B()->ball()->thisRb; }
  static float BallY() { return B()->player->position().y; }
  static float CamY() { return B()->transform()->position().y; }
  static engine::GameObject* Obstacle() { return B()->currentObstacle.get(); }
  void TapOnce() { harness->Tap({360, 640}); }
  // Puts the ball by the left wall at this height, still, so the taps that follow decide alone.
  void PutBallAt(float y) {
    Body()->SetPosition({B()->leftX + 0.8f, y});
    Body()->SetVelocity({});
    harness->Frames(1);
  }
  // Lets the camera climb to its target with the ball held where the last step found it, so it neither
  // falls out of the view nor wanders meanwhile.
  bool WaitForCamera() {
    const float y = B()->targetY - BallJumpMain::kCameraAboveBall;
    return harness->RunUntil([&] {
      Body()->SetPosition({B()->leftX + 0.8f, y});
      Body()->SetVelocity({});
      return !B()->moveCam;
    }, 10);
  }
  // Three taps, the third with the ball put at this height.
  void StepAt(float y) {
    TapOnce();
    TapOnce();
    PutBallAt(y);
    TapOnce();
  }
  // Three taps, the third with the ball above the current obstacle: it counts.
  void ClimbPastObstacle() { StepAt(Obstacle()->transform()->position().y + BallJumpMain::kPassedAbove + 1.5f); }
};

// Only every third tap, and only one that finds the ball above the camera's target, moves the camera or
// counts an obstacle; a ball already past an obstacle counts it at the next such tap.
TEST_F(BallJumpTest, OnlyEveryThirdTapCountsAndMovesTheCamera) {
  engine::GameObject* first = Obstacle();
  ASSERT_NE(first, nullptr);
  const engine::Ref<engine::GameObject> firstRef = first;
  TapOnce();
  TapOnce();
  PutBallAt(first->transform()->position().y + BallJumpMain::kPassedAbove + 1.5f);
  EXPECT_EQ(B()->score, 0) << "two taps: nothing counted yet";
  EXPECT_FALSE(B()->moveCam);
  EXPECT_FLOAT_EQ(CamY(), 0);
  TapOnce();
  EXPECT_EQ(B()->score, 1);
  EXPECT_EQ(ui::GetText(B()->scoreDisplay), "1");
  EXPECT_TRUE(B()->moveCam);
  const float target = B()->targetY;
  EXPECT_GT(target, first->transform()->position().y + BallJumpMain::kPassedAbove);
  ASSERT_NE(Obstacle(), first) << "the next obstacle stands ready";
  EXPECT_NEAR(Obstacle()->transform()->position().y, CamY() + BallJumpMain::kNextObstacleAbove, 0.2f);
  EXPECT_FLOAT_EQ(Obstacle()->transform()->position().x, 0);
  // The climbed obstacle goes a second after it was counted.
  EXPECT_TRUE(firstRef);
  harness->Seconds(1.1);
  EXPECT_FALSE(firstRef);
  // The camera climbs to its target at 5 units a second and stops there.
  const float from = CamY();
  harness->Seconds(0.5);
  EXPECT_NEAR(CamY() - from, 2.5f, 0.1f);
  ASSERT_TRUE(WaitForCamera());
  EXPECT_FLOAT_EQ(CamY(), target);
  // A third tap with the ball below the target: the camera never goes down and nothing counts.
  const float camY = CamY();
  StepAt(target - 4);
  EXPECT_FLOAT_EQ(B()->targetY, target);
  EXPECT_FALSE(B()->moveCam);
  EXPECT_FLOAT_EQ(CamY(), camY);
  EXPECT_EQ(B()->score, 1);
}

// Each obstacle climbed strengthens the sideways kick by a quarter: after ten it is 7.5 times the direction.
TEST_F(BallJumpTest, TheSidewaysKickGrowsWithEveryObstacle) {
  EXPECT_FLOAT_EQ(BallJumpPlayer::sideForceMultiplier, 5);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ClimbPastObstacle();
    ASSERT_EQ(B()->score, i + 1);
    ASSERT_TRUE(WaitForCamera());
  }
  EXPECT_FLOAT_EQ(BallJumpPlayer::sideForceMultiplier, 7.5f);
  // A kick from standing still: 0.2 x 7.5 sideways, 7.5 up.
  PutBallAt(BallY());
  const bool right = B()->ball()->goRight;
  B()->ball()->Kick();
  EXPECT_NEAR(Body()->velocity().x, right ? 1.5f : -1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Body()->velocity().y, BallJumpPlayer::kKickSpeedUp);
}

// The wall pieces leapfrog upwards: first when the ball's rounded height passes 30, then every 20, each time
// on a third tap that moves the camera.
TEST_F(BallJumpTest, TheWallsLeapfrogUpwards) {
  auto tops = [] {
    std::vector<float> y;
    for (engine::Transform* t : B()->leftWalls) y.push_back(t->position().y);
    return y;
  };
  EXPECT_EQ(tops(), (std::vector<float>{0, 20, 40}));
  StepAt(30.4f);  // rounds to 30: not past it
  EXPECT_EQ(tops(), (std::vector<float>{0, 20, 40}));
  ASSERT_TRUE(WaitForCamera());
  StepAt(B()->targetY + 1);  // 34.4
  EXPECT_EQ(tops(), (std::vector<float>{60, 20, 40}));
  EXPECT_FLOAT_EQ(B()->flagPosY, 50);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(B()->rightWalls[i]->position().y, tops()[i]);
  ASSERT_TRUE(WaitForCamera());
  StepAt(50.4f);  // rounds to 50: not past it
  EXPECT_EQ(tops(), (std::vector<float>{60, 20, 40}));
  ASSERT_TRUE(WaitForCamera());
  StepAt(B()->targetY + 1);
  EXPECT_EQ(tops(), (std::vector<float>{60, 80, 40}));
}

// Touching an obstacle ends the run at once, as does dropping out of sight; gems are a tenth of the score.
TEST_F(BallJumpTest, AnObstacleOrAFallOutOfSightEndsTheRun) {
  for (int i = 0; i < 12; ++i) {
    ClimbPastObstacle();
    ASSERT_TRUE(WaitForCamera());
  }
  ASSERT_EQ(B()->score, 12);
  BallJumpMain::replayFlag = true;  // as a replay would leave it
  engine::GameObject* obstacle = Obstacle();
  Body()->SetPosition(obstacle->transform()->position().xy() + engine::Vector2{0, 0.2f});
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_FALSE(B()->gameOn);
  EXPECT_FLOAT_EQ(Body()->gravityScale(), 0);
  EXPECT_FLOAT_EQ(Body()->velocity().x, 0);
  EXPECT_FLOAT_EQ(Body()->velocity().y, 0);
  EXPECT_EQ(B()->RunCoins(), 12);
  EXPECT_EQ(B()->RunGems(), 1);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
  EXPECT_FALSE(BallJumpMain::replayFlag) << "the run's end clears the replay flag";
  // Again: the scene opens anew and the run starts at once.
  Click("Replay");
  ASSERT_TRUE(harness->RunUntil([] { return B() && B()->gameOn; }, 1));
  EXPECT_TRUE(Shown("gameMenu"));
  EXPECT_FLOAT_EQ(BallJumpPlayer::sideForceMultiplier, 5);
  // Out of sight below the view.
  ClimbPastObstacle();
  ASSERT_TRUE(WaitForCamera());
  ASSERT_GT(CamY(), 5);
  Body()->SetVelocity({0, -10});
  ASSERT_TRUE(RunUntilOver(3)) << "the ball fell out of the view";
  EXPECT_LT(BallY(), CamY() - 8);
  EXPECT_EQ(B()->RunCoins(), 1);
}

// The ball waits on its cushion until the first tap; a wall sends it back the other way.
TEST_F(BallJumpTest, WallsSendTheBallBack) {
  const engine::Vector2 start = Body()->position();
  harness->Seconds(2);
  EXPECT_FALSE(B()->runOver()) << "resting on the cushion ends nothing";
  // The cushion is no wall: the pet lies still on it, and the first tap still kicks it the way it faces.
  EXPECT_TRUE(B()->ball()->goRight);
  EXPECT_NEAR(Body()->position().x, start.x, 0.01f);
  EXPECT_NEAR(Body()->position().y, start.y, 0.05f);
  PutBallAt(2);
  B()->ball()->goRight = false;
  Body()->SetVelocity({-4, 0});
  ASSERT_TRUE(harness->RunUntil([] { return B()->ball()->goRight; }, 2)) << "the left wall turned it";
  harness->Frames(2);
  EXPECT_GT(Body()->velocity().x, 0);
}

TEST(BallJumpScale, ObstaclesKeepTheirSizeOnlyOnAThreeByFourScreen) {
  struct Case {
    float aspect, scale;
  };
  for (const Case& c : {Case{0.5625f, 0.75f}, Case{0.72f, 0.75f}, Case{0.73f, 1}, Case{0.75f, 1}, Case{0.77f, 1}, Case{0.78f, 0.75f},
                        Case{1.78f, 0.75f}})
    EXPECT_FLOAT_EQ(BallJumpMain::ObstacleScaleFor(c.aspect), c.scale) << c.aspect;
}

TEST_F(BallJumpTest, ThePortraitScreenShowsObstaclesAtThreeQuarters) {
  EXPECT_FLOAT_EQ(BallJumpMain::obstacleScale, 0.75f);
  EXPECT_FLOAT_EQ(Obstacle()->transform()->localScale.x, 0.75f);
  ClimbPastObstacle();
  EXPECT_FLOAT_EQ(Obstacle()->transform()->localScale.y, 0.75f);
}

}  // namespace
