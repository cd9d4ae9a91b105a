#pragma once
// What a 2D contact or trigger callback is told, and the interface that receives the callbacks.
#include <span>

#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;         // from the other collider towards the receiving one
  float separation = 0;   // negative while the shapes overlap
};

// Seen from the receiving object: `collider`, `rigidbody` and `gameObject()` are the other side's,
// `otherCollider` and `otherRigidbody` the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // null when the other side has no rigid body
  Rigidbody2D* otherRigidbody = nullptr;
  Vector2 relativeVelocity;               // receiver's velocity minus the other's, at the first contact point

  GameObject* gameObject() const;         // the other collider's object
  Transform* transform() const;
  // Box2D touches in at most two points per shape pair; none on exit.
  int contactCount() const { return count_; }
  const ContactPoint2D& GetContact(int i) const { return points_[i < 0 ? 0 : (i > 1 ? 1 : i)]; }
  std::span<const ContactPoint2D> contacts() const { return {points_, static_cast<size_t>(count_)}; }
  void AddContact(const ContactPoint2D& c) {
    if (count_ < 2) points_[count_++] = c;
  }

 private:
  ContactPoint2D points_[2];
  int count_ = 0;
};

// Components that implement this receive the callbacks of the colliders on their object, and of the colliders
// attached to a rigid body on their object. Callbacks arrive after the physics step that caused them, on the
// game thread, so a handler may move, disable or destroy bodies and colliders (its own or the other side's).
// They reach components of active objects whether or not the component itself is enabled.
class Collision2DListener {
 public:
  virtual ~Collision2DListener() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
