#pragma once
// 2D physics on Box2D 2.4: world settings and queries.
//
// Units: one world unit is one Box2D metre, with no scale factor in between. Box2D is tuned for moving
// objects from 0.1 to 10 units across; the game's 2D scenes are already laid out at that size (balls of a
// fraction of a unit, an orthographic view some 10 to 20 units tall). Speeds are units per second; a body can
// travel at most 2 units in one step (Box2D's limit), i.e. 100 units per second.
//
// Stepping: once per fixed step (0.02 s of scaled game time), right after FixedUpdate, with 8 velocity and 3
// position iterations; Physics2D::gravity defaults to (0, -9.81). Contact and trigger callbacks
// (Collision2DListener) are gathered during the step and delivered right after it.
//
// Triggers: Box2D itself only reports pairs with a dynamic body; trigger pairs between a kinematic body and
// static scenery or another kinematic body are found by an overlap pass after each step, so a trigger on a
// kinematic body that code moves sees platforms and walls too. Solid contacts need a dynamic body.
//
// An exit callback is sent when a contact ends, also when one side is disabled or deactivated; it is dropped
// when the other side has been destroyed meanwhile.
#include <limits>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast length
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  // Queries see trigger colliders too unless this is off.
  static bool queriesHitTriggers;

  // The nearest collider along the ray; a collider that contains the origin is not hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                int layerMask = kAllLayers);

  // Pushes transforms moved by code and changed collider fields into Box2D now (queries do this themselves).
  static void SyncTransforms();
  // Runs one step by hand (tests, tools); the engine calls it once per fixed step.
  static void Simulate(float seconds);
  // Bodies in the Box2D world, for tests and the developer panel.
  static int bodyCount();
};

}  // namespace engine
