#pragma once
// Engine-internal: the one Box2D world, the registries of live bodies and colliders, and the fixed step.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/contact_tracker2d.hpp"
#include "engine/physics2d/kinematic_triggers2d.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::physics2d_detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// Rotation of a transform about z in degrees, read from where it turns the x axis.
float AngleZ(const Transform* t);
void SetAngleZ(Transform* t, float degrees);
Vector2 GravitySetting();
void SetGravitySetting(Vector2 g);

class World2D : b2ContactListener, b2DestructionListener {
 public:
  // Created on first use; creating it hooks the step into the engine's fixed steps.
  static World2D& Get();
  static World2D* IfExists();
  // The process ends: bodies and colliders still registered forget their Box2D objects first.
  static void DestroyWorld();

  b2World& world() { return world_; }
  ContactTracker& contacts() { return contacts_; }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  void Step(float dt);
  // Builds new or changed colliders and teleports bodies whose transforms code moved.
  void Flush();

  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  // Every fixture removal goes through here so the kinematic trigger pass forgets it too.
  void DestroyFixture(b2Fixture* f);
  void DestroyBody(b2Body* b);

 private:
  World2D();
  ~World2D() override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint*) override {}
  void SayGoodbye(b2Fixture* fixture) override;

  b2World world_;
  ContactTracker contacts_;
  KinematicTriggers kinematic_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine::physics2d_detail
