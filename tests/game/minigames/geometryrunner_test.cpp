// The geometry runner on its real scene, in landscape: obstacles one at a time and their two points, the
// ground that leapfrogs only on a jump past the check point, a death that takes no more input and ends the
// run two seconds later, the gems, and the run's fixed step.
#include "engine/core/input.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/geometryrunner/GeometryDashMain.hpp"
#include "game/minigames/geometryrunner/GeometryDashPlayer.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class RunnerTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::GeometryRunner);
    ASSERT_NE(G(), nullptr);
    Click("StartGame");
    ASSERT_TRUE(G()->gameOn);
  }
  static GeometryDashMain* G() { return GeometryDashMain::Instance; }
  static GeometryDashPlayer* R() { return G()->runner(); }
  static float RunnerX() { return G()->player->position().x; }
  static int ObstaclesShown() {
    int n = 0;
    for (engine::GameObject* o : G()->obstacles) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  // The runner passes through everything at its height: the counting alone decides what happens.
  static void MakeAGhost() {
    R()->thisRb->SetGravityScale(0);
    R()->thisRb->SetVelocity({});
    R()->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  }
  void TapScreen() { harness->Tap({640, 360}); }
};

TEST_F(RunnerTest, PlaysInLandscape) {
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Landscape);
  EXPECT_EQ(engine::Screen::width, 1280);
  Click("PauseGame");
  Click("GoHomeFromPause");
  harness->Frames(2);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait) << "the hub turns it back";
}

// One obstacle on the course at a time: the next is placed as soon as one passes the counting line, the
// passed one goes a second later; each is two points, the label one behind until the next count.
TEST_F(RunnerTest, ObstaclesComeOneAtATimeForTwoPointsEach) {
  MakeAGhost();
  EXPECT_EQ(ObstaclesShown(), 1);
  int counts = 0;
  engine::GameObject* current = G()->currentObstacle;
  while (counts < 6) {
    SCOPED_TRACE(counts);
    ASSERT_TRUE(harness->RunUntil([&] { return G()->currentObstacle != current || G()->score > 2 * counts; }, 5));
    ++counts;
    EXPECT_EQ(G()->score, 2 * counts);
    EXPECT_EQ(ui::GetText(G()->scoreDisplay), std::to_string(2 * counts - 1));
    engine::GameObject* passed = G()->obsToDeactivate;
    ASSERT_EQ(passed, current);
    current = G()->currentObstacle;
    ASSERT_NE(current, passed) << "never the one going away";
    EXPECT_TRUE(current->activeSelf());
    EXPECT_NEAR(current->transform()->position().x, G()->transform()->position().x + 12, 0.25f) << "ahead, out of view";
    EXPECT_EQ(ObstaclesShown(), 2);
    harness->Seconds(1.05);
    EXPECT_FALSE(passed->activeSelf());
    EXPECT_EQ(ObstaclesShown(), 1);
    EXPECT_TRUE(G()->checkForColision);
  }
}

// The ground piece behind leapfrogs ahead only on a jump made after the camera passed the check point.
TEST_F(RunnerTest, TheGroundMovesOnlyOnAJumpPastTheCheckPoint) {
  MakeAGhost();
  auto ground = [](int i) { return G()->grounds[static_cast<size_t>(i)]->position().x; };
  R()->thisRb->SetPosition({60, R()->thisRb->position().y});
  harness->Frames(2);
  R()->canJump = true;
  TapScreen();  // the camera is at 67: too early
  EXPECT_FLOAT_EQ(ground(0), 0);
  R()->thisRb->SetPosition({75, R()->thisRb->position().y});
  harness->Seconds(0.5);  // past it, but no jump
  EXPECT_GT(G()->transform()->position().x, GeometryDashMain::kFirstCheck);
  EXPECT_FLOAT_EQ(ground(0), 0);
  R()->canJump = true;
  TapScreen();
  EXPECT_FLOAT_EQ(ground(0), 230);
  EXPECT_FLOAT_EQ(ground(1), 115);
  EXPECT_FLOAT_EQ(G()->nextXCheckPos, 190);
  R()->canJump = true;
  TapScreen();  // not yet at 190
  EXPECT_FLOAT_EQ(ground(1), 115);
  R()->thisRb->SetPosition({190, R()->thisRb->position().y});
  harness->Frames(2);
  R()->canJump = true;
  TapScreen();
  EXPECT_FLOAT_EQ(ground(1), 345);
}

// After a death no input is taken; the runner is thrown up, and two seconds on it is gone and the run pays.
TEST_F(RunnerTest, ADeathTakesNoMoreInputAndEndsTheRunTwoSecondsLater) {
  engine::GameObject* spike = G()->obstacles[0];
  ASSERT_EQ(spike->name, "ObstacleSpike");
  spike->SetActive(true);
  spike->transform()->SetPosition({RunnerX() + 1.2f, G()->botY, 0});
  ASSERT_TRUE(harness->RunUntil([] { return R()->dead(); }, 1));
  EXPECT_FALSE(G()->gameOn);
  EXPECT_GT(R()->thisRb->velocity().y, 5) << "thrown up";
  const float camX = G()->transform()->position().x;
  harness->Frames(1);
  const float vy = R()->thisRb->velocity().y;
  TapScreen();
  EXPECT_LT(R()->thisRb->velocity().y, vy) << "no jump: it only falls";
  harness->Seconds(1.7);
  EXPECT_FALSE(G()->runOver());
  EXPECT_TRUE(G()->player->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(G()->transform()->position().x, camX) << "the camera stays";
  harness->Seconds(0.35);
  EXPECT_TRUE(G()->runOver());
  EXPECT_FALSE(G()->player->gameObject()->activeSelf());
  EXPECT_FALSE(GeometryDashMain::replayFlag);
}

// A gem rides on about one obstacle in ten, with the glow on it; running into it bursts it into sparkles.
TEST_F(RunnerTest, AGemRidesOnAboutOneObstacleInTen) {
  MakeAGhost();
  int withGem = 0;
  const int placed = 500;
  for (int i = 0; i < placed; ++i) {
    G()->obsToDeactivate = G()->currentObstacle;
    G()->GenerateNextObstacle();
    engine::Transform* gem = G()->currentObstacle->transform()->Find("Diamond");
    ASSERT_NE(gem, nullptr) << G()->currentObstacle->name;
    if (gem->gameObject()->activeSelf()) {
      ++withGem;
      EXPECT_TRUE(G()->diamondShine->activeInHierarchy());
      EXPECT_EQ(G()->diamondShine->transform()->parent(), gem);
    } else {
      EXPECT_FALSE(G()->diamondShine->activeInHierarchy());
    }
  }
  EXPECT_GT(withGem, 25);
  EXPECT_LT(withGem, 80);
  // Picked up: a gem just ahead of the runner (solid again, floating as the ghost did).
  engine::Transform* gem = G()->currentObstacle->transform()->Find("Diamond");
  gem->gameObject()->SetActive(true);
  R()->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  gem->SetPosition(G()->player->position() + engine::Vector3{0.5f, 0, 0});
  harness->Frames(3);
  EXPECT_EQ(G()->diamonds, 1);
  EXPECT_EQ(ui::GetText(G()->diamondDisplay), "1");
  EXPECT_FALSE(gem->gameObject()->activeSelf());
  EXPECT_GE(R()->diamondCollectEff->particleCount(), 25);
}

// The runner moves a fixed 0.2 units a physics step, so its speed is the step's: 10 units a second.
TEST_F(RunnerTest, TheRunnerRunsAFixedStepPerPhysicsStep) {
  const float x = RunnerX();
  harness->Seconds(1);
  EXPECT_NEAR(RunnerX() - x, 10, 0.45f);
  EXPECT_NEAR(G()->transform()->position().x, RunnerX() + GeometryDashMain::kCameraAhead, 0.25f);
  // In the air its picture spins; landed, it sits square again.
  TapScreen();
  harness->Frames(6);
  const float turned = R()->look->localRotation.eulerAngles().z;
  EXPECT_GT(std::fabs(std::remainder(turned, 90.0f)), 1) << turned;
  ASSERT_TRUE(harness->RunUntil([] { return R()->canJump; }, 2));
  EXPECT_NEAR(std::remainder(R()->look->localRotation.eulerAngles().z, 90.0f), 0, 0.01f);
}

}  // namespace
