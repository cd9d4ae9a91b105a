// Ball shoot on its real scene: shots aimed and fired with the finger, the aim's dots against the real
// flight, catches that swap the cannons and climb, the ball falling back into its own cannon, and the wall
// pieces leapfrogging up the shaft.
#include <algorithm>

#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/ballshoot/BallShootMain.hpp"
#include "game/minigames/ballshoot/CannonScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class BallShootTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::BallShoot);
    ASSERT_NE(G(), nullptr);
  }
  static BallShootMain* G() { return BallShootMain::Instance; }
  static CannonScript* Active() { return BallShootMain::currentActiveCannon; }
  static engine::Rigidbody2D* Ball() { return G()->ball->gameObject()->GetComponent<engine::Rigidbody2D>(); }
  static engine::Vector2 Pixel(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  void StartRun() {
    Click("StartGame");
    harness->Seconds(BallShootMain::kPlayDelay + 0.05);
    ASSERT_TRUE(G()->gameOn);
  }
  // Presses at `from` and lets go at `to` (world points), a frame apart and held a few frames.
  void Shoot(engine::Vector3 from, engine::Vector3 to) {
    harness->Press(Pixel(from));
    harness->Frames(1);
    harness->Move(Pixel(to));
    harness->Frames(3);
    harness->Release();
    harness->Frames(1);
  }
  // A pull that fires with `force` exactly: the finger ends at the press point plus the offset less the
  // force over the power.
  void ShootWith(engine::Vector2 force) {
    const engine::Vector3 from{0, 0, 0};
    const engine::Vector2 end = engine::Vector2{from.x, from.y} + CannonScript::kPressOffset - force / Active()->power;
    Shoot(from, {end.x, end.y, 0});
  }
};

// A tap with no drag still fires: the pull is the press point's offset, up and to the right.
TEST_F(BallShootTest, ATapFiresAShortLob) {
  StartRun();
  const engine::Vector3 at{1, 0, 0};
  harness->Press(Pixel(at));
  harness->Frames(1);
  harness->Release();
  harness->Frames(1);
  ASSERT_TRUE(CannonScript::isBallThrown);
  const engine::Vector2 v = Ball()->velocity();
  const engine::Vector2 expected = CannonScript::kPressOffset * Active()->power;
  EXPECT_NEAR(v.x, expected.x, 0.01f);
  EXPECT_NEAR(v.y, expected.y, 0.5f) << "less what gravity took in the first steps";
  EXPECT_TRUE(G()->ball->gameObject()->activeSelf());
  // A press while the ball flies does not fire again.
  const engine::Vector2 before = Ball()->velocity();
  ShootWith({0, 20});
  EXPECT_LT(Ball()->velocity().y, before.y + 0.01f);
}

// The dots lie on the flight the ball then takes, while nothing is in its way.
TEST_F(BallShootTest, TheDotsShowTheFlight) {
  StartRun();
  const engine::Vector2 force{1.2f, 9};
  const engine::Vector3 from{0, 0, 0};
  const engine::Vector2 end = engine::Vector2{from.x, from.y} + CannonScript::kPressOffset - force / Active()->power;
  harness->Press(Pixel(from));
  harness->Frames(1);
  harness->Move(Pixel({end.x, end.y, 0}));
  harness->Frames(2);
  std::vector<engine::Vector3> dots;
  for (engine::Transform* d : Active()->trajectoryPoints) {
    EXPECT_TRUE(d->gameObject()->activeSelf());
    dots.push_back(d->position());
  }
  ASSERT_EQ(dots.size(), 10u);
  EXPECT_NEAR(Active()->transform()->localRotation.eulerAngles().z, std::atan2(force.y, force.x) * engine::kRad2Deg, 0.5f)
      << "the barrel turns to the pull";
  harness->Release();
  harness->Frames(1);
  for (engine::Transform* d : Active()->trajectoryPoints) EXPECT_FALSE(d->gameObject()->activeSelf());
  // Sample the flight at the dots' times (each 0.1 s after the release).
  for (size_t i = 0; i < 5; ++i) {
    harness->Seconds(i == 0 ? 0.1 - 1.0 / 60 : 0.1);
    const engine::Vector3 ball = G()->ball->position();
    EXPECT_NEAR(ball.x, dots[i].x, 0.12f) << "dot " << i;
    EXPECT_NEAR(ball.y, dots[i].y, 0.25f) << "dot " << i;
  }
}

// A catch swaps the cannons: the one that fired jumps above the catcher on its own side, upright again.
TEST_F(BallShootTest, ACatchSwapsTheCannonsAndTheFiringOneJumpsUp) {
  StartRun();
  CannonScript* fired = Active();
  CannonScript* other = fired == G()->cannon0 ? G()->cannon1 : G()->cannon0;
  ShootWith({1, 8});
  ASSERT_TRUE(CannonScript::isBallThrown);
  G()->BallCaught(*other);
  EXPECT_EQ(G()->score, 1);
  EXPECT_EQ(Active(), other);
  EXPECT_TRUE(other->enabled());
  EXPECT_FALSE(fired->enabled());
  EXPECT_FALSE(CannonScript::isBallThrown);
  EXPECT_FALSE(G()->ball->gameObject()->activeSelf());
  const engine::Vector3 p = fired->transform()->position();
  EXPECT_GE(p.y, other->transform()->position().y + BallShootMain::kJumpLowest);
  EXPECT_LE(p.y, other->transform()->position().y + BallShootMain::kJumpHighest);
  EXPECT_GE(p.x, G()->leftX + BallShootMain::kCannonFromEdge);
  EXPECT_LE(p.x, -BallShootMain::kCannonFromMiddle) << "the left cannon stays on the left";
  EXPECT_EQ(fired->transform()->localRotation, G()->defaultCannonRot);
  // The next shot is the other cannon's.
  harness->Frames(1);
  EXPECT_EQ(G()->Status().extra.at("activeCannon"), (std::variant<int, std::string>(1)));
}

// Falling back into the cannon that fired it ends the run, straight up and after a bounce off the wall.
TEST_F(BallShootTest, FallingBackIntoTheFiringCannonEndsTheRun) {
  struct Case {
    const char* name;
    bool offTheWall;
  };
  for (const Case& c : {Case{"straight up and down", false}, Case{"off the wall", true}}) {
    SCOPED_TRACE(c.name);
    if (!Shown("startMenu")) {
      Click("Replay");
      harness->Frames(2);
      harness->Seconds(BallShootMain::kPlayDelay + 0.05);
    } else {
      StartRun();
    }
    ASSERT_TRUE(G()->gameOn);
    CannonScript* cannon = Active();
    if (c.offTheWall) cannon->transform()->SetPosition({G()->leftX + 1.05f, -2, 0});
    ShootWith({0, 6});
    ASSERT_TRUE(CannonScript::isBallThrown);
    if (c.offTheWall) {
      // Up over the cannon and against the wall: it bounces back and drops in.
      harness->Seconds(0.2);
      Ball()->SetPosition({G()->leftX + 0.8f, cannon->transform()->position().y + 1.5f});
      Ball()->SetVelocity({-2.5f, 0});
    }
    ASSERT_TRUE(RunUntilOver(5));
    EXPECT_EQ(G()->score, 0);
    EXPECT_EQ(Active(), cannon);
    EXPECT_LT(G()->ball->position().y, cannon->transform()->position().y + 0.5f) << "in the cannon, not on the floor";
    EXPECT_GT(G()->ball->position().y, cannon->transform()->position().y - 0.5f);
  }
}

// A hard pull sends the ball high over the walls' top, where it may leave the shaft; wherever it comes down,
// it falls onto the floor under the view and the run ends.
TEST_F(BallShootTest, AShotOverTheWallsStillEndsTheRun) {
  for (const engine::Vector2 force : {engine::Vector2{0, 40}, engine::Vector2{6, 39}, engine::Vector2{-8, 38}, engine::Vector2{14, 36}}) {
    SCOPED_TRACE(force.x);
    if (Shown("startMenu")) {
      StartRun();
    } else {
      Click("Replay");
      harness->Seconds(BallShootMain::kPlayDelay + 0.05);
    }
    ShootWith(force);
    ASSERT_TRUE(CannonScript::isBallThrown);
    ASSERT_TRUE(RunUntilOver(30)) << "the ball at " << G()->ball->position().x << ", " << G()->ball->position().y;
    EXPECT_EQ(G()->score, 0);
  }
}

// The back key in the middle of an aim pauses the game; letting go over the pause panel fires nothing, and
// after resuming the next pull fires as usual.
TEST_F(BallShootTest, LettingGoOverThePausePanelIsNoShot) {
  StartRun();
  harness->Press(Pixel({0, 0, 0}));
  harness->Frames(1);
  harness->Move(Pixel({-0.5f, -2, 0}));
  harness->Frames(2);
  ASSERT_TRUE(Active()->trajectoryPoints.front()->gameObject()->activeSelf());
  harness->Back();
  harness->Frames(2);
  ASSERT_TRUE(Shown("exitMenu"));
  harness->Release();
  harness->Frames(2);
  EXPECT_FALSE(CannonScript::isBallThrown);
  EXPECT_FALSE(Active()->trajectoryPoints.front()->gameObject()->activeSelf()) << "no dots under the panel";
  Click("ResumeGame");
  harness->Frames(2);
  EXPECT_FALSE(CannonScript::isBallThrown) << "resuming is no shot either";
  ShootWith({1, 8});
  EXPECT_TRUE(CannonScript::isBallThrown);
}

// However far the pair climbs, the pieces of each wall stand in five steps of ten over the view.
TEST_F(BallShootTest, TheWallPiecesLeapfrogUpInStepsOfTen) {
  StartRun();
  for (int climb = 1; climb <= 23; ++climb) {
    G()->transform()->SetPosition({0, 4.6f * static_cast<float>(climb), -10});
    G()->CheckForWallReposition();
    for (auto* side : {&G()->leftWalls, &G()->rightWalls}) {
      std::vector<float> ys;
      for (engine::Transform* w : *side) ys.push_back(w->position().y);
      std::sort(ys.begin(), ys.end());
      for (size_t i = 1; i < ys.size(); ++i) ASSERT_FLOAT_EQ(ys[i] - ys[i - 1], BallShootMain::kWallSpacing) << "climb " << climb;
      const float camY = G()->transform()->position().y;
      EXPECT_LT(ys.front() - 5, camY - 6.4f) << "the shaft reaches under the view";
      EXPECT_GT(ys.back() + 5, camY + 6.4f) << "and over it";
    }
  }
}

// A miss falls out of the view; the run pays its catches, a gem for every ten.
TEST_F(BallShootTest, AMissEndsTheRunAndPaysAGemForEveryTenCatches) {
  StartRun();
  G()->SetScore(12);
  ShootWith({-2.5f, 1});  // low and to the left, far from both cannons
  ASSERT_TRUE(RunUntilOver(5));
  EXPECT_EQ(G()->RunCoins(), 12);
  EXPECT_EQ(G()->RunGems(), 1);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
  EXPECT_FALSE(G()->gameOn);
  harness->Seconds(1);
  EXPECT_FALSE(G()->ball->gameObject()->activeSelf()) << "out of sight 0.75 s after the miss";
  // Home from here clears the replay flag, so the next visit opens on the start menu.
  BallShootMain::replayFlag = true;
  Click("GoHomeFromGameOver");
  harness->Frames(2);
  EXPECT_FALSE(BallShootMain::replayFlag);
}

}  // namespace
