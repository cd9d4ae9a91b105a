// Contact and trigger callbacks: who hears them, when, what they say, and what handlers may do.
#include "tests/engine/physics2d/physics2d_fixture.hpp"

using namespace engine;

TEST_F(Physics2DTest, SensorReportsEnterAndExitOnceWithStaysBetween) {
  auto* zone = Box("Zone", {0, 0}, {4, 1});
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* ball = Ball("Ball", {0, 2});
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(150);  // falls through the zone and well past it
  EXPECT_EQ(zoneLog->events, (Events{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  EXPECT_EQ(ballLog->events, (Events{"TriggerEnter:Zone", "TriggerExit:Zone"}));
  EXPECT_GT(zoneLog->triggerStays, 3);
  EXPECT_EQ(zoneLog->triggerStays, ballLog->triggerStays);
  EXPECT_LT(Pos(ball).y, -2.0f);  // a trigger stops nothing
}

TEST_F(Physics2DTest, KinematicTriggerMovedByCodeSeesStaticAndKinematicColliders) {
  // Box2D pairs nothing without a dynamic body; a kinematic trigger must still meet platforms.
  auto* platform = Box("Platform", {3, 0}, {1, 1});
  auto* other = Box("Gate", {-3, 0}, {1, 1});
  other->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  // Its half size of 0.1 keeps it clear of both neighbours at the start, whose nearest edges are
  // at x = 2.5 and -2.5.
  auto* tip = Box("Tip", {0, 0}, {0.2f, 0.2f});
  tip->GetComponent<BoxCollider2D>()->isTrigger = true;
  tip->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* tipLog = tip->AddComponent<ContactLog>();
  auto* platformLog = platform->AddComponent<ContactLog>();

  Steps(2);
  EXPECT_TRUE(tipLog->events.empty());
  tip->transform()->localPosition = {3, 0.4f, 0};
  Steps(1);
  EXPECT_EQ(tipLog->events, (Events{"TriggerEnter:Platform"}));
  EXPECT_EQ(platformLog->events, (Events{"TriggerEnter:Tip"}));
  Steps(3);
  // Three more steps give exactly three stays, so the step that reports an enter does not count as
  // a stay too.
  EXPECT_EQ(tipLog->triggerStays, 3);
  // Jumps straight from one collider to the other, so exit and enter fall in the same step; the
  // exit has to be reported first.
  tip->transform()->localPosition = {-3, 0, 0};
  Steps(1);
  EXPECT_EQ(tipLog->events, (Events{"TriggerEnter:Platform", "TriggerExit:Platform", "TriggerEnter:Gate"}));
  EXPECT_TRUE(tip->GetComponent<BoxCollider2D>()->IsTouching(other->GetComponent<BoxCollider2D>()));
}

// Looks at one landing from both sides. In what a listener receives, collider and rigidbody belong
// to the other object, and otherCollider and otherRigidbody to the listener's own. Normal and
// relative velocity are mirrored between the two: the ball gets a normal pointing up and the
// ground one pointing down.
TEST_F(Physics2DTest, ContactCallbacksNameTheOtherObjectWithPointsAndNormals) {
  auto* ground = Box("Ground", {0, 0}, {10, 1});  // top at y = 0.5
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* ball = Ball("Ball", {1, 2});
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(60);
  ASSERT_EQ(ballLog->events, (Events{"CollisionEnter:Ground"}));
  ASSERT_EQ(groundLog->events, (Events{"CollisionEnter:Ball"}));
  // A reference into the log's vector, which another enter could reallocate, so it is used before
  // the ball is moved.
  const Collision2D& seenByBall = ballLog->enters[0];
  EXPECT_EQ(seenByBall.collider, ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(seenByBall.otherCollider, ball->GetComponent<CircleCollider2D>());
  // The ground has a collider but no body, so there is none to report.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_EQ(seenByBall.otherRigidbody, Body(ball));
  ASSERT_EQ(seenByBall.contactCount(), 1);
  EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-4f);  // pushes the ball up
  EXPECT_NEAR(seenByBall.GetContact(0).point.x, 1.0f, 0.02f);
  EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.5f, 0.05f);
  // A fall of 1.25 units ends at about 4.95 units per second, so 4 leaves a margin.
  EXPECT_LT(seenByBall.relativeVelocity.y, -4.0f);  // it was falling onto the ground
  const Collision2D& seenByGround = groundLog->enters[0];
  EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.0f, 1e-4f);
  EXPECT_GT(seenByGround.relativeVelocity.y, 4.0f);
  EXPECT_GT(ballLog->collisionStays, 10);  // resting on it

  // Lifts the ball away in one jump; the exit must arrive with the next step although the two
  // never slid apart.
  Body(ball)->SetPosition({1, 5});
  Steps(1);
  EXPECT_EQ(ballLog->events, (Events{"CollisionEnter:Ground", "CollisionExit:Ground"}));
  EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:Ball", "CollisionExit:Ball"}));
}

// The body sits on the root and the collider on its child. A contact is reported to both objects,
// and otherCollider names the child's collider even in the root's log.
TEST_F(Physics2DTest, ListenerOnTheBodyObjectHearsItsChildColliders) {
  Box("Ground", {0, 0}, {10, 1});
  auto* root = GameObject::Create("Player");
  root->transform()->localPosition = {0, 2, 0};
  root->AddComponent<Rigidbody2D>();
  auto* rootLog = root->AddComponent<ContactLog>();
  auto* foot = GameObject::Create("Foot", root->transform());
  foot->transform()->localPosition = {0.5f, -0.5f, 0};
  foot->AddComponent<CircleCollider2D>()->radius = 0.2f;
  auto* footLog = foot->AddComponent<ContactLog>();

  Steps(60);
  EXPECT_EQ(rootLog->events, (Events{"CollisionEnter:Ground"}));
  EXPECT_EQ(footLog->events, (Events{"CollisionEnter:Ground"}));
  EXPECT_EQ(rootLog->enters[0].otherCollider, foot->GetComponent<CircleCollider2D>());
  // The foot rides on the body: it rests on the ground and the body sits 0.5 above it.
  EXPECT_NEAR(foot->transform()->position().y, 0.7f, 0.03f);
  EXPECT_NEAR(foot->transform()->position().y - root->transform()->position().y, -0.5f, 1e-4f);
}

struct BounceCase {
  float bounciness;
  float minRatio, maxRatio;  // rebound speed over impact speed
};
class BouncinessTest : public Physics2DTest, public ::testing::WithParamInterface<BounceCase> {};

// Measures the speed just before and just after the first bounce and compares their ratio with the
// material's bounciness. The drop is 2.25 units, so the impact is at about 6.6 units per second.
TEST_P(BouncinessTest, ReboundKeepsTheShareOfSpeedTheMaterialSays) {
  const BounceCase c = GetParam();
  Box("Ground", {0, 0}, {10, 1});
  auto* ball = Ball("Ball", {0, 3});
  ball->GetComponent<CircleCollider2D>()->sharedMaterial = PhysicsMaterial2D{0.4f, c.bounciness};
  auto* log = ball->AddComponent<ContactLog>();
  float impact = 0, rebound = 0;
  // The impact comes from the contact report, because the body's own velocity may already have
  // been changed by that step. The rebound is read on the next step, hence the else. With no
  // bounce the rebound can stay exactly 0; the loop then runs out at 100 and the ratio is 0, which
  // that case accepts.
  for (int i = 0; i < 100 && rebound == 0; ++i) {
    Steps(1);
    if (!log->enters.empty() && impact == 0) impact = -log->enters[0].relativeVelocity.y;
    else if (impact != 0) rebound = Body(ball)->velocity().y;
  }
  ASSERT_GT(impact, 5.0f);
  EXPECT_GE(rebound / impact, c.minRatio);
  EXPECT_LE(rebound / impact, c.maxRatio);
}

// The ranges are not centred on the bounciness: one step of gravity takes about 0.2 off the
// rebound before it is read, some 3% of the impact speed.
INSTANTIATE_TEST_SUITE_P(Materials, BouncinessTest,
                         ::testing::Values(BounceCase{0.0f, -0.05f, 0.05f}, BounceCase{0.5f, 0.4f, 0.55f},
                                           BounceCase{1.0f, 0.9f, 1.02f}));

TEST_F(Physics2DTest, BodyMaterialAppliesToCollidersWithoutTheirOwn) {
  Box("Ground", {0, 0}, {10, 1});
  auto* ball = Ball("Ball", {0, 3});
  Body(ball)->SetSharedMaterial(PhysicsMaterial2D{0.4f, 1.0f});
  Steps(40);  // about to hit at step ~33, then back up
  // Keeps the greatest upward speed of the next 20 steps. A ball that did not bounce would stay
  // near 0, and one that was still falling would be negative.
  float best = 0;
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    best = std::max(best, Body(ball)->velocity().y);
  }
  EXPECT_GT(best, 5.0f);
}

TEST_F(Physics2DTest, DisabledColliderOrInactiveObjectIsIgnoredUntilBack) {
  // Runs the same scene twice, once disabling the collider and once deactivating its object, since
  // both must take the shape out of queries at once and bring it back the same way.
  for (bool viaObject : {false, true}) {
    SCOPED_TRACE(viaObject ? "object inactive" : "collider disabled");
    auto* ground = Box(viaObject ? "GroundA" : "GroundB", {0, 0}, {10, 1});
    auto* collider = ground->GetComponent<BoxCollider2D>();
    auto off = [&](bool o) { viaObject ? ground->SetActive(!o) : collider->SetEnabled(!o); };
    off(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    auto* ball = Ball("Ball", {0, 2});
    Steps(60);
    EXPECT_LT(Pos(ball).y, -1.0f);  // fell through
    off(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), collider);
    Body(ball)->SetPosition({0, 2});
    // The ball has been falling for over a second; without this reset it would hit the ground at
    // high speed instead of dropping from rest.
    Body(ball)->SetVelocity({0, 0});
    Steps(60);
    EXPECT_NEAR(Pos(ball).y, 0.75f, 0.03f);  // rests on it
    Destroy(ball);
    Destroy(ground);
    // Destruction takes effect with the frame, so this step clears the scene before the second
    // pass builds its own.
    Steps(1);
  }
}

TEST_F(Physics2DTest, DisablingAColliderWhileTouchingSendsExit) {
  auto* ground = Box("Ground", {0, 0}, {10, 1});
  auto* ball = Ball("Ball", {0, 1});
  auto* log = ball->AddComponent<ContactLog>();
  // The ball has 0.25 to fall, about 12 steps, so it is already resting on the ground when the
  // collider is disabled.
  Steps(30);
  ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log->events, (Events{"CollisionEnter:Ground", "CollisionExit:Ground"}));
}

// Destroy is deferred, which lets a handler destroy the object it runs on and lets the other side
// still hear the same contact. The ball destroys the gem on touching it, about 16 steps in, and
// itself on reaching the ground, about 41 steps in.
TEST_F(Physics2DTest, HandlerMayDestroyTheOtherObjectAndItsOwn) {
  Box("Ground", {0, -3}, {10, 1});
  auto* gem = Box("Diamond", {0, 0}, {0.5f, 0.5f});
  gem->GetComponent<BoxCollider2D>()->isTrigger = true;
  std::vector<std::string> gemHeard;  // the gem's log is freed with it
  gem->AddComponent<ContactLog>()->onTriggerEnter = [&](Collider2D* o) { gemHeard.push_back(o->gameObject()->name); };
  auto* ball = Ball("Ball", {0, 1});
  auto* ballLog = ball->AddComponent<ContactLog>();
  ballLog->onTriggerEnter = [](Collider2D* other) { Destroy(other->gameObject()); };
  ballLog->onCollisionEnter = [ball](const Collision2D&) { Destroy(ball); };
  // The ball's log goes away with the ball, so the last checks use the ground's log, which
  // survives.
  auto* ground = GameObject::Find("Ground");
  auto* groundLog = ground->AddComponent<ContactLog>();

  Steps(20);
  EXPECT_EQ(GameObject::Find("Diamond"), nullptr);
  EXPECT_EQ(gemHeard, (Events{"Ball"}));  // the gem heard the same step, before it went
  EXPECT_EQ(ballLog->events, (Events{"TriggerEnter:Diamond"}));  // no exit from a freed object
  Steps(100);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
  EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:Ball"}));
  // The ground is the one left, and it counts although it has no Rigidbody2D.
  EXPECT_EQ(Physics2D::bodyCount(), 1);
}

// Unlike a destroyed object, one that is deactivated in a handler still yields an exit. The
// handler also moves the ball to x = 5, which must hold after the step that called it.
TEST_F(Physics2DTest, HandlerMayDeactivateAndMoveWhatItMeets) {
  auto* gate = Box("Gate", {0, 0}, {2, 0.5f});
  gate->GetComponent<BoxCollider2D>()->isTrigger = true;
  auto* ball = Ball("Ball", {0, 1});
  auto* log = ball->AddComponent<ContactLog>();
  log->onTriggerEnter = [ball](Collider2D* other) {
    other->gameObject()->SetActive(false);
    ball->GetComponent<Rigidbody2D>()->SetPosition({5, 1});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  };
  Steps(40);
  EXPECT_EQ(log->events, (Events{"TriggerEnter:Gate", "TriggerExit:Gate"}));
  EXPECT_NEAR(Pos(ball).x, 5.0f, 1e-4f);
  EXPECT_LT(Pos(ball).y, 1.0f);  // falling again from where the handler put it
  gate->SetActive(true);
  Body(ball)->SetPosition({0, 1});
  // The second visit runs the handler again and adds another enter and exit, making four events.
  Steps(40);
  EXPECT_EQ(log->events.size(), 4u);
}
