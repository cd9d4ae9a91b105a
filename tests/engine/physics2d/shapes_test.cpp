// Shapes and queries: loops that must hold bodies whatever their winding, polygons, scaling, ray casts.
#include "engine/physics2d/polygon_triangulation.hpp"
#include "tests/engine/physics2d/physics2d_fixture.hpp"

using namespace engine;

namespace {
const std::vector<Vector2> kSquareCcw{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
// Takes its argument by value, so the caller's list, including the shared constant, keeps its
// order.
std::vector<Vector2> Reversed(std::vector<Vector2> v) {
  std::reverse(v.begin(), v.end());
  return v;
}
}  // namespace

// Reversing the points and mirroring the object each flip the winding, so the four cases give each
// effective winding twice; "cwMirrored" ends up counter-clockwise again.
struct LoopCase {
  const char* name;
  bool clockwise;
  float mirrorX;  // -1 mirrors the object, which flips the winding again
};
class LoopTest : public Physics2DTest, public ::testing::WithParamInterface<LoopCase> {};

// Five balls start one unit apart and alternately fly left and right at 6 units per second, so
// they strike the side walls as well as the floor during three seconds. A wall that held from the
// wrong side would let one of them out of the 6 by 6 square.
TEST_P(LoopTest, KeepInsideLoopHoldsBodiesInEitherWinding) {
  const LoopCase c = GetParam();
  auto* walls = GameObject::Create("Walls");
  walls->transform()->localScale = {c.mirrorX, 1, 1};
  auto* edge = walls->AddComponent<EdgeCollider2D>();
  edge->points = c.clockwise ? Reversed(kSquareCcw) : kSquareCcw;
  edge->loop = EdgeLoop::KeepInside;
  std::vector<GameObject*> balls;
  for (int i = 0; i < 5; ++i) {
    balls.push_back(Ball("Ball" + std::to_string(i), {-2.0f + i, 1}));
    Body(balls.back())->SetVelocity({i % 2 ? 6.0f : -6.0f, 3});
  }
  Steps(150);
  for (auto* b : balls) {
    EXPECT_GT(Pos(b).y, -3.0f) << b->name;
    EXPECT_LT(std::fabs(Pos(b).x), 3.0f) << b->name;
  }
}

TEST_P(LoopTest, KeepOutsideLoopCarriesBodiesOnTopInEitherWinding) {
  const LoopCase c = GetParam();
  auto* island = GameObject::Create("Island");
  island->transform()->localScale = {c.mirrorX, 1, 1};
  auto* edge = island->AddComponent<EdgeCollider2D>();
  edge->points = c.clockwise ? Reversed(kSquareCcw) : kSquareCcw;
  edge->loop = EdgeLoop::KeepOutside;
  auto* ball = Ball("Ball", {0, 5});
  Steps(100);
  EXPECT_NEAR(Pos(ball).y, 3.25f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Windings, LoopTest,
                         ::testing::Values(LoopCase{"ccw", false, 1}, LoopCase{"cw", true, 1},
                                           LoopCase{"ccwMirrored", false, -1}, LoopCase{"cwMirrored", true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lower ball has a gravity scale of -1, so it rises and presses against the line from
// underneath. Both end one radius, 0.25, away from it.
TEST_F(Physics2DTest, OpenEdgeStopsBodiesFromBothSides) {
  auto* line = GameObject::Create("Line");
  line->AddComponent<EdgeCollider2D>()->points = {{-3, 0}, {0, 0}, {3, 0}};
  auto* above = Ball("Above", {-1, 1});
  auto* below = Ball("Below", {1, -1});
  Body(below)->SetGravityScale(-1);
  Steps(60);
  EXPECT_NEAR(Pos(above).y, 0.25f, 0.03f);
  EXPECT_NEAR(Pos(below).y, -0.25f, 0.03f);
}

TEST_F(Physics2DTest, ConcavePolygonIsSolidOnlyWhereItIs) {
  // An L: the notch at the upper right is empty.
  auto* el = GameObject::Create("L");
  el->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), el->GetComponent<PolygonCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), el->GetComponent<PolygonCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  // An L cannot be a single convex shape, so at least two pieces are needed.
  EXPECT_GE(el->GetComponent<PolygonCollider2D>()->shapeCount(), 2);
  // At x = 1.5 the ball spans 1.25 to 1.75 and clears the upright arm, which ends at x = 1. The
  // lower arm's top is at y = 1, giving a rest height of 1.25.
  auto* ball = Ball("Ball", {1.5f, 3});
  Steps(60);
  EXPECT_NEAR(Pos(ball).y, 1.25f, 0.03f);  // dropped into the notch, it rests on the lower arm
}

// A polygon of n corners splits into n - 2 triangles, so the eight-pointed outline must give 6.
// Each needs a positive signed area, whichever way the input winds, and together they must add up
// to the outline's area of 12; a gap or an overlap would upset that sum.
TEST(PolygonTriangulation, CoversTheAreaInEitherWinding) {
  const std::vector<Vector2> star{{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}};
  for (bool flip : {false, true}) {
    auto pts = flip ? Reversed(star) : star;
    auto tris = physics2d_detail::Triangulate(pts);
    ASSERT_EQ(tris.size(), pts.size() - 2);
    float area = 0;
    for (auto& t : tris) {
      float a = physics2d_detail::SignedArea(t);
      EXPECT_GT(a, 0);
      area += a;
    }
    // The outline's signed area is negative in one of the two windings, hence the absolute value.
    EXPECT_NEAR(area, std::fabs(physics2d_detail::SignedArea(pts)), 1e-4f);
  }
  EXPECT_FALSE(physics2d_detail::IsConvex(star));
  EXPECT_TRUE(physics2d_detail::IsConvex(Reversed(kSquareCcw)));
}

// Changes plain fields and the transform and queries at once, with no step in between, so the
// queries themselves must pick up the new shape.
TEST_F(Physics2DTest, ShapesFollowScaleOffsetAndFieldChanges) {
  auto* crate = Box("Crate", {0, 0}, {1, 1});
  auto* box = crate->GetComponent<BoxCollider2D>();
  box->offset = {2, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), box);
  crate->transform()->localScale = {3, 1, 1};
  // The offset becomes 2 × 3 = 6 and the width 3, so the box spans x from 4.5 to 7.5. If the size
  // were not scaled it would end at 6.5 and miss this point.
  EXPECT_EQ(Physics2D::OverlapPoint({7.4f, 0}), box);  // offset and size both scaled
  EXPECT_NEAR(box->bounds().size().x, 3.0f, 0.05f);
  box->size = {1, 4};
  // With height 4 the box reaches y = 2, whereas the old height stopped at 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({6, 1.9f}), box);
  auto* ball = Ball("Ball", {10, 0}, 0.5f);
  ball->transform()->localScale = {1, 2, 1};
  Body(ball)->SetGravityScale(0);
  // A circle stays a circle under uneven scale: radius 0.5 times the larger factor 2 gives 1, so
  // 0.95 is inside.
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0.95f}), ball->GetComponent<CircleCollider2D>());  // larger of x, y
}

// A half turn about x hangs the shape below the object's position, as it does the picture, with or without a
// body of its own; turning back lifts it again.
TEST_F(Physics2DTest, AHalfTurnAboutXMirrorsTheShape) {
  // The case with a body is the harder one, as a 2D body carries just an angle about z; writing
  // its pose back must not wipe out the turn about x.
  for (bool withBody : {false, true}) {
    SCOPED_TRACE(withBody ? "on a body" : "static");
    auto* pet = Box("Pet", {0, 0}, {1, 1});
    if (withBody) pet->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = pet->GetComponent<BoxCollider2D>();
    box->offset = {0, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), box);
    pet->transform()->localRotation = Quaternion::Euler(180, 0, 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -1}), box);
    if (withBody) {
      Steps(2);  // the body's steps keep the half turn
      EXPECT_EQ(Physics2D::OverlapPoint({0, -1}), box);
    }
    pet->transform()->localRotation = Quaternion::identity();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), box);
    Destroy(pet);
    // Lets the destroyed object go before the second pass puts another at the same place.
    Steps(1);
  }
}

// Three boxes lie along the x axis: the fog from 1 to 2, near from 2.5 to 3.5 and far from 5.5 to
// 6.5. They are created out of order, so returning the first one made would fail. The normal
// points back towards where the ray came from.
TEST_F(Physics2DTest, RaycastReturnsTheNearestHitAndHonoursTriggersAndLayers) {
  auto* far = Box("Far", {6, 0}, {1, 1});
  auto* near = Box("Near", {3, 0}, {1, 1});
  auto* fog = Box("Fog", {1.5f, 0}, {1, 1});
  fog->GetComponent<BoxCollider2D>()->isTrigger = true;
  fog->layer = 4;

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), fog);
  EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
  EXPECT_EQ(hit.normal, (Vector2{-1, 0}));

  Physics2D::queriesHitTriggers = false;
  hit = Physics2D::Raycast({0, 0}, {1, 0});
  // This switch is static and would affect later queries and tests, so it is restored right after
  // the cast, before the result is checked.
  Physics2D::queriesHitTriggers = true;
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);

  // The mask has one bit for each layer: 1 << 4 admits layer 4 alone, and its complement admits
  // the others.
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1 << 4);
  EXPECT_EQ(hit.collider->gameObject(), fog);
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, ~(1 << 4));
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0.9f));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  hit = Physics2D::Raycast({10, 0}, {-1, 0});
  EXPECT_EQ(hit.collider->gameObject(), far);
  EXPECT_EQ(hit.normal, (Vector2{1, 0}));
}

// The gap between the two shapes runs from x = 0.5 to 1.5, and the queries are centred in it at 1.
// Radius 0.4 spans 0.6 to 1.4 and misses both, while 0.6 spans 0.4 to 1.6 and reaches both.
TEST_F(Physics2DTest, OverlapQueriesFindWhatTheyTouch) {
  auto* a = Box("A", {0, 0}, {1, 1});
  auto* b = Ball("B", {2, 0}, 0.5f);
  Body(b)->SetGravityScale(0);
  EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.4f), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1, 0}, 0.6f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapBox({1, 0}, {0.8f, 0.8f}, 0), nullptr);
  // Turning the 0.8 square by 45 degrees extends it from 0.4 to about 0.57 either side, just past
  // the 0.5 needed.
  EXPECT_EQ(Physics2D::OverlapBoxAll({1, 0}, {0.8f, 0.8f}, 45).size(), 2u);  // turned, its corners reach both
  EXPECT_EQ(Physics2D::OverlapBoxAll({1, 0}, {1.2f, 0.2f}, 0).size(), 2u);
  EXPECT_TRUE(a->GetComponent<BoxCollider2D>()->OverlapPoint({0.4f, 0.4f}));
  EXPECT_FALSE(a->GetComponent<BoxCollider2D>()->OverlapPoint({0.6f, 0}));
}
