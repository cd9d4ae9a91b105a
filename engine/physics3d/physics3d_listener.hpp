#pragma once
// Components that implement this hear the 3D triggers of the colliders on their object (and of colliders
// attached to a Rigidbody on their object), and the particles that hit them.
namespace engine {

class Collider;
class GameObject;

class Physics3DListener {
 public:
  virtual ~Physics3DListener() = default;
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  // On the particle system's object, `other` is the object hit; on the object hit, the particle system's.
  virtual void OnParticleCollision(GameObject* /*other*/) {}
};

}  // namespace engine
