// Picking: the nearest enabled collider along a ray, through turns, scales and parents.
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/physics3d/shapes3d.hpp"
#include "tests/engine/physics3d/physics3d_fixture.hpp"

using namespace engine;

namespace {
const Ray kForward{{0, 0, -10}, {0, 0, 1}};
}

TEST_F(Physics3DTest, NearestOfSeveralCollidersIsPickedWhateverTheirOrder) {
  Box("Far", {0, 0, 6});
  Sphere("Head", {0, 0, 0}, 1);
  Box("Wall", {0, 0, 9}, {10, 10, 0.5f});
  Box("Aside", {3, 0, -5});
  Sphere("Tail", {0.2f, 0, 3}, 0.5f);

  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast(kForward, 100, &hit));
  EXPECT_EQ(hit.collider->name(), "Head");
  EXPECT_EQ(hit.gameObject()->name, "Head");
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(Picked(kForward, 8.9f), "");  // not far enough

  auto all = Physics3D::RaycastAll(kForward);
  std::vector<std::string> names;
  for (auto& h : all) names.push_back(h.collider->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Head", "Tail", "Far", "Wall"}));
}

TEST_F(Physics3DTest, HiddenDisabledIgnoredAndTriggerCollidersAreNotPickedWhenTheyShouldNotBe) {
  auto* head = Sphere("Head", {0, 0, 0}, 1);
  Box("Stomach", {0, 0, 4});
  EXPECT_EQ(Picked(kForward), "Head");

  head->gameObject()->SetActive(false);
  EXPECT_EQ(Picked(kForward), "Stomach");
  head->gameObject()->SetActive(true);
  head->SetEnabled(false);
  EXPECT_EQ(Picked(kForward), "Stomach");
  head->SetEnabled(true);
  EXPECT_EQ(Picked(kForward), "Head");

  head->gameObject()->layer = Physics3D::kIgnoreRaycastLayer;
  EXPECT_EQ(Picked(kForward), "Stomach");
  EXPECT_TRUE(Physics3D::Raycast(kForward, 100, nullptr, 1 << Physics3D::kIgnoreRaycastLayer));
  head->gameObject()->layer = 0;

  head->isTrigger = true;
  EXPECT_EQ(Picked(kForward), "Head");
  Physics3D::queriesHitTriggers = false;
  EXPECT_EQ(Picked(kForward), "Stomach");
  Physics3D::queriesHitTriggers = true;
}

TEST_F(Physics3DTest, RotatedBoxIsHitOnItsOwnFacesNotItsBoundingBox) {
  // A thin plank turned 45 degrees about z: its corner region of the axis-aligned bounds is empty.
  auto* plank = Box("Plank", {0, 0, 0}, {4, 0.2f, 1});
  plank->transform()->SetLocalEulerAngles({0, 0, 45});
  EXPECT_GT(plank->bounds().extents.x, 1.4f);
  EXPECT_EQ(Picked({{1.2f, -1.2f, -10}, {0, 0, 1}}), "");        // inside the bounds, off the plank
  EXPECT_EQ(Picked({{1.2f, 1.2f, -10}, {0, 0, 1}}), "Plank");    // along its length
  EXPECT_EQ(Picked({{1.3f, 1.3f, -10}, {0, 0, 1}}), "Plank");
  EXPECT_EQ(Picked({{1.5f, 1.5f, -10}, {0, 0, 1}}), "");  // past its end

  // From the side, the normal is the turned face's.
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast({{-10, 1, 0}, {1, 0, 0}}, 100, &hit));
  const float s = std::sqrt(0.5f);
  EXPECT_NEAR(hit.normal.x, -s, 1e-4f);
  EXPECT_NEAR(hit.normal.y, s, 1e-4f);
  // The upper face sits 0.1 from the centre line y = x: it is met where y - x = 0.1 * sqrt(2).
  EXPECT_NEAR(hit.point.y - hit.point.x, 0.1f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(Physics3DTest, CollidersFollowParentsScaleAndCentre) {
  auto* pet = GameObject::Create("Pet");
  pet->transform()->localPosition = {5, 0, 0};
  pet->transform()->localScale = {2, 2, 2};
  pet->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* tail = Box("Tail", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, pet->transform());
  tail->center = {0, 1, 0};
  // Tail at local (0, 1, 1) of a pet turned 90 about y and doubled: world (5 + 2, 2, 0), half size 0.5.
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast({{7, 2, -10}, {0, 0, 1}}, 100, &hit));
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
  EXPECT_EQ(Picked({{7, 2.6f, -10}, {0, 0, 1}}), "");
  auto* ball = Sphere("Ball", {0, 0, 20}, 0.5f);
  ball->transform()->localScale = {1, 3, 1};  // squashed: the larger axis decides
  EXPECT_EQ(Picked({{0, 1.4f, 10}, {0, 0, 1}}), "Ball");
}

TEST_F(Physics3DTest, MovesAndFieldChangesAfterAPickAreSeenByTheNext) {
  auto* room = GameObject::Create("Room");
  auto* pet = GameObject::Create("Pet", room->transform());
  auto* head = Box("Head", {0, 0, 0}, {1, 1, 1}, pet->transform());
  EXPECT_EQ(Picked(kForward), "Head");
  pet->transform()->localPosition.x = 3;  // the parent moves
  EXPECT_EQ(Picked(kForward), "");
  EXPECT_EQ(Picked({{3, 0, -10}, {0, 0, 1}}), "Head");
  room->transform()->SetLocalEulerAngles({0, 180, 0});  // the grandparent turns: x = 3 becomes -3
  EXPECT_EQ(Picked({{-3, 0, -10}, {0, 0, 1}}), "Head");
  head->size = {8, 1, 1};  // a shape field
  EXPECT_EQ(Picked({{0.5f, 0, -10}, {0, 0, 1}}), "Head");
  head->transform()->SetParent(nullptr, false);  // reparented with the same local values
  EXPECT_EQ(Picked({{3.5f, 0, -10}, {0, 0, 1}}), "Head");
  EXPECT_EQ(Picked({{-3.5f, 0, -10}, {0, 0, 1}}), "Head");
  EXPECT_EQ(Picked({{-4.5f, 0, -10}, {0, 0, 1}}), "");
}

TEST_F(Physics3DTest, RayStartingInsideAColliderSeesPastIt) {
  Box("Room", {0, 0, 0}, {10, 10, 10});
  Box("Lamp", {0, 0, 3});
  EXPECT_EQ(Picked({{0, 0, 0}, {0, 0, 1}}), "Lamp");
  EXPECT_EQ(Picked({{0, 0, 0}, {0, 0, -1}}), "");
  EXPECT_EQ(Picked({{0, 0, 0}, {0, 0, 5}}), "Lamp");  // any length of direction
}

TEST(Shapes3D, WorldAffineAgreesWithTheTransformChain) {
  testing_support::Harness h;
  Random::InitState(7);
  GameObject* parent = nullptr;
  for (int depth = 0; depth < 4; ++depth) {
    auto* g = GameObject::Create("Node" + std::to_string(depth), parent ? parent->transform() : nullptr);
    g->transform()->localPosition = {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)};
    g->transform()->SetLocalEulerAngles({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
    g->transform()->localScale = {Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f)};
    parent = g;
  }
  const auto a = physics3d_detail::WorldAffine(parent->transform());
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.3f, -2, 5}}) {
    const Vector3 want = parent->transform()->TransformPoint(p);
    const Vector3 got = a.Point(p);
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
  }
}

TEST_F(Physics3DTest, QuickRejectsNeverDropAHitTheExactTestWouldFind) {
  // Random boxes and spheres under turned, unevenly scaled (so sheared) parents, hit by random rays; the
  // cast must agree with testing every shape exactly. Moving the parents between casts leaves shapes stale.
  Random::InitState(11);
  std::vector<Transform*> parents;
  std::vector<Collider*> colliders;
  for (int g = 0; g < 6; ++g) {
    auto* group = GameObject::Create("G" + std::to_string(g));
    group->transform()->localPosition = {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)};
    group->transform()->SetLocalEulerAngles({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0});
    group->transform()->localScale = {Random::Range(0.3f, 3.0f), Random::Range(0.3f, 3.0f), Random::Range(0.3f, 3.0f)};
    parents.push_back(group->transform());
    for (int i = 0; i < 6; ++i) {
      auto* part = GameObject::Create("P" + std::to_string(g * 6 + i), group->transform());
      part->transform()->localPosition = {Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)};
      part->transform()->SetLocalEulerAngles({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
      part->transform()->localScale = {Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f)};
      if (i % 2) {
        auto* b = part->AddComponent<BoxCollider>();
        b->size = {Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f)};
        b->center = {Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)};
        colliders.push_back(b);
      } else {
        auto* s = part->AddComponent<SphereCollider>();
        s->radius = Random::Range(0.1f, 0.8f);
        s->center = {0, Random::Range(-0.5f, 0.5f), 0};
        colliders.push_back(s);
      }
    }
  }
  int hits = 0;
  for (int round = 0; round < 400; ++round) {
    if (round % 10 == 0)
      for (Transform* p : parents) p->localPosition.y += Random::Range(-0.5f, 0.5f);
    const Vector3 origin{Random::Range(-12.0f, 12.0f), Random::Range(-12.0f, 12.0f), -15};
    const Vector3 target{Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)};
    const Ray ray{origin, (target - origin).normalized()};
    // The cast normalises the direction once more; near a tangent one float step of direction matters.
    const Vector3 dir = ray.direction.normalized();
    float nearest = Physics3D::kInfinity;
    for (Collider* c : colliders) {
      physics3d_detail::RayHit h;
      if (physics3d_detail::RayShape(c->ComputeWorldShape(), ray.origin, dir, 100, false, h))
        nearest = std::min(nearest, h.distance);
    }
    RaycastHit hit;
    const bool got = Physics3D::Raycast(ray, 100, &hit);
    ASSERT_EQ(got, nearest < Physics3D::kInfinity) << "round " << round;
    if (got) {
      ++hits;
      EXPECT_NEAR(hit.distance, nearest, 1e-4f) << "round " << round;
    }
  }
  EXPECT_GT(hits, 100);  // the rays do meet the crowd
}
