// Rigid bodies: gravity, forces, moves, frozen axes, mass, and keeping transforms and bodies in step.
#include <cmath>

#include "tests/engine/physics2d/physics2d_fixture.hpp"

using namespace engine;

// Three balls fall side by side, two units apart so that they never touch, with gravity scales of
// 1, 0 and 2. The position tolerance is wider than the speed tolerance because movement is summed
// in steps: updating speed first, 50 steps of 0.02 s give 9.81 × 0.0004 × 1275 ≈ 5.00, against the
// exact 4.905.
TEST_F(Physics2DTest, GravityPullsAtItsDefaultScaledPerBody) {
  EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f}));
  auto* normal = Ball("Normal", {0, 0});
  auto* floating = Ball("Floating", {2, 0});
  auto* heavy = Ball("Heavy", {4, 0});
  Body(floating)->SetGravityScale(0);
  Body(heavy)->SetGravityScale(2);
  Steps(50);  // one second
  EXPECT_NEAR(Body(normal)->velocity().y, -9.81f, 0.01f);
  EXPECT_NEAR(Pos(normal).y, -0.5f * 9.81f, 0.15f);
  EXPECT_EQ(Pos(floating).y, 0.0f);
  EXPECT_NEAR(Body(heavy)->velocity().y, -19.62f, 0.02f);
}

// An impulse changes speed by push / mass, so 4 on mass 2 gives 2. A force also multiplies by the
// 0.02 s step, so 50 on mass 1 gives 1, and on mass 0.5 gives 2.
struct PushCase {
  ForceMode2D mode;
  Vector2 push;
  float mass;
  Vector2 velocityAfterOneStep;
};
class PushTest : public Physics2DTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, VelocityChangeFollowsModeAndMass) {
  const PushCase c = GetParam();
  auto* ball = Ball("Ball", {0, 0});
  // Without gravity the push is the sole cause of any change in speed.
  Body(ball)->SetGravityScale(0);
  Body(ball)->SetMass(c.mass);
  EXPECT_FLOAT_EQ(Body(ball)->mass(), c.mass);  // set mass, not the shape's area
  Body(ball)->AddForce(c.push, c.mode);
  Steps(1);
  EXPECT_NEAR(Body(ball)->velocity().x, c.velocityAfterOneStep.x, 1e-4f);
  EXPECT_NEAR(Body(ball)->velocity().y, c.velocityAfterOneStep.y, 1e-4f);
  Steps(1);  // a force lasts one step; the speed then holds
  EXPECT_NEAR(Body(ball)->velocity().x, c.velocityAfterOneStep.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{ForceMode2D::Impulse, {1.5f, -5}, 1, {1.5f, -5}},
                                           PushCase{ForceMode2D::Impulse, {4, 0}, 2, {2, 0}},
                                           PushCase{ForceMode2D::Force, {50, 0}, 1, {1, 0}},
                                           PushCase{ForceMode2D::Force, {50, 0}, 0.5f, {2, 0}}));

// With radius 1 the area is pi, so the expected mass is the area itself.
TEST_F(Physics2DTest, AutoMassComesFromTheShapeArea) {
  auto* ball = Ball("Ball", {0, 0}, 1.0f);
  Body(ball)->SetUseAutoMass(true);
  EXPECT_NEAR(Body(ball)->mass(), kPi, 1e-3f);
}

TEST_F(Physics2DTest, BodiesWritePositionAndRotationBack) {
  auto* box = GameObject::Create("Crate");
  box->transform()->localPosition = {0, 0, 7};
  box->AddComponent<BoxCollider2D>();
  auto* rb = box->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  // Any angular drag would slow the spin and leave the box short of 90 degrees after one second.
  rb->SetAngularDrag(0);
  rb->SetVelocity({1, 2});
  // Angular velocity is in degrees per second: 90 for 50 steps of 0.02 s is a quarter turn.
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(box->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(box->transform()->position().y, 2.0f, 1e-3f);
  EXPECT_EQ(box->transform()->position().z, 7.0f);  // 2D bodies leave depth alone
  EXPECT_NEAR(box->transform()->eulerAngles().z, 90.0f, 0.05f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 0.05f);
}

// Writes to transforms, not bodies, and checks that queries see the change before a step has run
// and that the body still agrees after one.
TEST_F(Physics2DTest, MovingTheTransformByCodeMovesStaticAndKinematicBodies) {
  auto* ground = Box("Ground", {0, 0}, {2, 1});
  auto* mover = Box("Mover", {10, 0}, {1, 1});
  auto* rb = mover->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(1);
  ground->transform()->localPosition = {-5, 0, 0};
  mover->transform()->localPosition = {20, 3, 0};
  mover->transform()->SetLocalEulerAngles({0, 0, 45});
  // Queries push moved transforms in first.
  EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}), ground->GetComponent<BoxCollider2D>());
  // The ground used to cover this point, so a hit here would mean its old shape was left behind.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // Upright, the box would end at y = 3.5. Turned by 45 degrees its corner reaches 3 + 0.707, so a
  // point at 3.65 is inside only if the rotation was carried over as well.
  EXPECT_EQ(Physics2D::OverlapPoint({20, 3.65f}), mover->GetComponent<BoxCollider2D>());  // the turned corner
  Steps(1);
  EXPECT_EQ(rb->position(), (Vector2{20, 3}));
  EXPECT_NEAR(rb->rotation(), 45.0f, 1e-3f);
  // And a ball lands on the ground where it is now.
  auto* ball = Ball("Ball", {-5, 2});
  // The ball falls 1.25 units in about 25 steps and has the rest to settle. The ground's top is at
  // 0.5, so with radius 0.25 it rests at 0.75.
  Steps(60);
  EXPECT_NEAR(Pos(ball).y, 0.75f, 0.03f);
}

TEST_F(Physics2DTest, KinematicMovePositionArrivesInOneStepAndPushesWhatItMeets) {
  auto* paddle = Box("Paddle", {0, 0}, {2, 0.5f});
  auto* rb = paddle->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  auto* ball = Ball("Ball", {3, 0});
  Body(ball)->SetGravityScale(0);
  Steps(1);
  rb->MovePosition({0.5f, 0});
  EXPECT_EQ(rb->position(), (Vector2{0, 0}));  // only at the next step
  Steps(1);
  EXPECT_EQ(rb->position(), (Vector2{0.5f, 0}));
  EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));  // the move's speed is not left behind
  // Each target lies 0.1 further on, and 0.1 / 0.02 s is the 5 units per second that the struck
  // ball should nearly reach. The paddle's right edge starts at 1.5 and the ball's left edge is at
  // 2.75, so they meet at about the 13th move.
  for (int i = 1; i <= 20; ++i) {
    rb->MovePosition({0.5f + i * 0.1f, 0});  // 5 units per second to the right
    Steps(1);
  }
  EXPECT_GT(Body(ball)->velocity().x, 4.0f);  // struck, not just overlapped
  EXPECT_GT(Pos(ball).x, 2.5f + 0.25f);
}

// From 170 to -170 is 20 degrees forward or 340 back. DeltaAngle wraps, so the first check accepts
// either route; the second reads the unwrapped angle, which is 190 after going forward and would
// be -170 after going back.
TEST_F(Physics2DTest, MoveRotationTakesTheShortWayRound) {
  auto* stick = Box("Stick", {0, 0}, {0.2f, 2});
  auto* rb = stick->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetRotation(170);
  rb->MoveRotation(-170);
  Steps(1);
  EXPECT_NEAR(Mathf::DeltaAngle(rb->rotation(), -170), 0.0f, 1e-3f);
  EXPECT_NEAR(rb->rotation(), 190.0f, 1e-3f);  // through 180, not back through 0
}

struct FreezeCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xMoves, yMoves;
};
class FreezeTest : public Physics2DTest, public ::testing::WithParamInterface<FreezeCase> {};

// Pits one ball against three influences at once: its own set velocity, gravity, and a striker.
// The striker starts 0.1 higher so that the blow is oblique and pushes along both axes. It covers
// up to 4 units in the 25 steps, enough to hit in each of the three cases.
TEST_P(FreezeTest, FrozenAxesHoldAgainstVelocityGravityAndBlows) {
  const FreezeCase c = GetParam();
  auto* ball = Ball("Ball", {0, 0});
  Body(ball)->SetConstraints(c.constraints);
  // Set after the constraints on purpose: with x frozen, this speed must be dropped too, which the
  // velocity check below confirms.
  Body(ball)->SetVelocity({3, 0});
  auto* striker = Ball("Striker", {-2, 0.1f});
  Body(striker)->SetGravityScale(0);
  Body(striker)->SetVelocity({8, 0});
  Steps(25);
  // Compares with exactly zero, since a frozen axis must not creep even by a rounding error. A
  // free axis has to differ from zero.
  EXPECT_EQ(Pos(ball).x != 0.0f, c.xMoves) << Pos(ball).x;
  EXPECT_EQ(Pos(ball).y != 0.0f, c.yMoves) << Pos(ball).y;
  if (!c.xMoves) {
    EXPECT_EQ(Body(ball)->velocity().x, 0.0f);
  }
  if (!c.yMoves) {
    EXPECT_EQ(Body(ball)->velocity().y, 0.0f);
  }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Axes, FreezeTest,
                         ::testing::Values(FreezeCase{"x", RigidbodyConstraints2D::FreezePositionX, false, true},
                                           FreezeCase{"y", RigidbodyConstraints2D::FreezePositionY, true, false},
                                           FreezeCase{"both", RigidbodyConstraints2D::FreezePosition, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, FrozenRotationStaysPutWhenATiltedBoxLands) {
  Box("Ground", {0, 0}, {10, 1});
  float settled[2];
  // The first pass drops a free crate at x = -2, the second a frozen one at x = 2, far enough
  // apart not to touch each other. Both start tilted by 30 degrees.
  for (int frozen = 0; frozen < 2; ++frozen) {
    auto* crate = GameObject::Create("Crate");
    crate->transform()->localPosition = {frozen * 4.0f - 2, 2, 0};
    crate->transform()->SetLocalEulerAngles({0, 0, 30});
    crate->AddComponent<BoxCollider2D>();
    auto* rb = crate->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(frozen == 1);
    Steps(100);
    settled[frozen] = rb->rotation();
  }
  EXPECT_GT(std::fabs(settled[0] - 30), 10.0f);  // free: tips over onto a side
  EXPECT_NEAR(settled[1], 30.0f, 1e-3f);
}

TEST_F(Physics2DTest, NotSimulatedBodyNeitherMovesNorCollides) {
  auto* ball = Ball("Ball", {0, 2});
  // Turning simulation off must also hide the shape from queries, not merely stop the fall.
  Body(ball)->SetSimulated(false);
  Steps(20);
  EXPECT_EQ(Pos(ball).y, 2.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
  Body(ball)->SetSimulated(true);
  // Twenty steps are 0.4 s, a fall of about 0.8 from y = 2, which is clearly below the 1.5 limit.
  Steps(20);
  EXPECT_LT(Pos(ball).y, 1.5f);
}

TEST_F(Physics2DTest, AddingAndRemovingTheBodyTurnsCollidersIntoMoversAndBack) {
  auto* crate = Box("Crate", {0, 0}, {1, 1});
  Steps(5);
  EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  auto* rb = crate->AddComponent<Rigidbody2D>();
  // The collider reports its new body at once, without a step in between.
  EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
  Steps(25);
  EXPECT_LT(Pos(crate).y, -0.5f);
  // The removal is deferred, so the position is sampled after one more step; taken before it,
  // fallen would already be out of date. The pointer rb must not be used after that step.
  Destroy(rb);
  Steps(1);  // the body still steps in the frame of the destroy
  const float fallen = Pos(crate).y;
  Steps(10);
  EXPECT_EQ(Pos(crate).y, fallen);  // scenery again
  EXPECT_EQ(Physics2D::OverlapPoint({0, fallen}), crate->GetComponent<BoxCollider2D>());
}
