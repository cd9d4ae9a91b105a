/*
 * Holds the one Box2D world and drives it through the engine's fixed step. Bodies and colliders
 * sit in plain vectors and remember their own slot, which makes adding and removing constant-time.
 * Each step first takes over transforms that code moved, then runs the solver between the bodies'
 * before and after hooks, then the kinematic trigger pass, and delivers contacts last. Box2D's
 * contact callbacks feed the tracker while the solver runs. Gravity is kept outside the world, so
 * it can be set before a world exists and is used when one is created.
 */
#include "engine/physics2d/world2d.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace engine::physics2d_detail {

namespace {
constexpr Vector2 kDefaultGravity{0, -9.81f};
World2D* g_world = nullptr;
Vector2 g_gravity = kDefaultGravity;

ResetOnRestart g_reset("physics2d", [] {
  World2D::DestroyWorld();
  g_gravity = kDefaultGravity;
  Physics2D::queriesHitTriggers = true;
});

template <typename T>
void RegistryAdd(std::vector<T*>& list, T* item, int& index) {
  // An index of 0 or more means the item is already listed, so adding it twice changes nothing.
  if (index >= 0) return;
  index = static_cast<int>(list.size());
  list.push_back(item);
}
}  // namespace

float AngleZ(const Transform* t) {
  Vector3 x = t->rotation() * Vector3::right();
  return std::atan2(x.y, x.x) * kRad2Deg;
}

void SetAngleZ(Transform* t, float degrees) {
  Quaternion q = t->rotation();
  if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
    t->SetRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}));
  } else {
    // Tilted or mirrored about x/y (a sprite flipped by a half turn): turn about z only, keep the rest.
    float delta = Mathf::DeltaAngle(AngleZ(t), degrees);
    // The turn is multiplied on the left, so it is about the world's z axis and keeps the tilt.
    // DeltaAngle takes the short way: from 170 to -170 it turns by 20, not by -340.
    t->SetRotation((Quaternion::AngleAxis(delta, {0, 0, 1}) * q).normalized());
  }
}

World2D::World2D() : world_(ToB2(g_gravity)) {
  world_.SetContactListener(this);
  world_.SetDestructionListener(this);
}

World2D::~World2D() {
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

World2D& World2D::Get() {
  if (!g_world) {
    g_world = new World2D();
    Engine::AddPhysicsStepper("physics2d", [](float dt) {
      if (g_world) g_world->Step(dt);
    });
  }
  return *g_world;
}

World2D* World2D::IfExists() { return g_world; }

void World2D::DestroyWorld() {
  if (!g_world) return;
  World2D& w = *g_world;
  // Bodies without a Rigidbody2D in their user data are skipped here; a collider's own body is
  // forgotten in the loop below.
  for (b2Body* b = w.world_.GetBodyList(); b; b = b->GetNext())
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) {
      rb->body_ = nullptr;
      rb->registryIndex_ = -1;
    }
  for (Collider2D* c : w.colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->registryIndex_ = -1;
    // Marked dirty because its fixtures are gone with the world and have to be built again in a
    // new one.
    c->dirty_ = true;
  }
  w.contacts_.Clear();
  w.kinematic_.Clear();
  g_world = nullptr;
  delete &w;
}

Vector2 GravitySetting() { return g_gravity; }
void SetGravitySetting(Vector2 g) {
  g_gravity = g;
  if (g_world) {
    g_world->world().SetGravity(ToB2(g));
    // Box2D does not apply gravity to sleeping bodies, so a resting body would ignore the new
    // value until something touched it.
    for (b2Body* b = g_world->world().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
  }
}

void World2D::AddBody(Rigidbody2D* rb) { RegistryAdd(bodies_, rb, rb->registryIndex_); }
void World2D::RemoveBody(Rigidbody2D* rb) {
  if (rb->registryIndex_ < 0) return;
  auto i = static_cast<size_t>(rb->registryIndex_);
  // The last entry fills the gap, so the order of the list is not kept. If rb is itself the last
  // entry, the next line writes its index back, which is why the index is set to -1 only at the
  // end.
  bodies_[i] = bodies_.back();
  bodies_[i]->registryIndex_ = static_cast<int>(i);
  bodies_.pop_back();
  rb->registryIndex_ = -1;
}
void World2D::AddCollider(Collider2D* c) { RegistryAdd(colliders_, c, c->registryIndex_); }
void World2D::RemoveCollider(Collider2D* c) {
  if (c->registryIndex_ < 0) return;
  auto i = static_cast<size_t>(c->registryIndex_);
  colliders_[i] = colliders_.back();
  colliders_[i]->registryIndex_ = static_cast<int>(i);
  colliders_.pop_back();
  c->registryIndex_ = -1;
}

void World2D::DestroyFixture(b2Fixture* f) {
  // Forget comes first, while the fixture pointer is still valid.
  kinematic_.Forget(f, contacts_);
  f->GetBody()->DestroyFixture(f);
}

void World2D::DestroyBody(b2Body* b) { world_.DestroyBody(b); }

// Box2D calls this for each fixture it destroys along with a body, the path that does not pass
// through DestroyFixture.
void World2D::SayGoodbye(b2Fixture* f) { kinematic_.Forget(f, contacts_); }

void World2D::BeginContact(b2Contact* c) { contacts_.Begin(c->GetFixtureA(), c->GetFixtureB(), c); }
void World2D::EndContact(b2Contact* c) { contacts_.End(c->GetFixtureA(), c->GetFixtureB(), c); }

void World2D::Flush() {
  // Bodies go first: ShapeBuilder converts points into the body's frame using its current pose, so
  // a collider rebuilt against an old pose would end up in the wrong place.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) rb->PullFromTransform();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->NeedsRebuild()) {
      c->Rebuild();
    } else if (c->ownBody_) {
      Vector2 p = c->transform()->position().xy();
      float a = AngleZ(c->transform());
      // Compared exactly with the last pose handed over, so a collider that has not moved costs no
      // SetTransform.
      if (p != c->ownBodyPosition_ || a != c->ownBodyAngle_) {
        c->ownBody_->SetTransform(ToB2(p), a * kDeg2Rad);
        c->ownBodyPosition_ = p;
        c->ownBodyAngle_ = a;
      }
    }
  }
}

void World2D::Step(float dt) {
  Flush();
  for (Rigidbody2D* rb : bodies_) rb->BeforeStep(dt);
  world_.Step(dt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
  for (Rigidbody2D* rb : bodies_) rb->AfterStep();
  kinematic_.Update(world_, bodies_, contacts_);
  // Delivered after world_.Step has returned, because Box2D is locked during its callbacks and
  // bodies or fixtures cannot be created or destroyed then.
  contacts_.Deliver();
}

}  // namespace engine::physics2d_detail
