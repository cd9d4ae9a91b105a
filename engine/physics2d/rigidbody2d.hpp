#pragma once
// A body that Box2D moves. Colliders on its object and on the objects below it move with it.
//
// Angles are degrees counter-clockwise about +z; angular velocity is degrees per second. Mass is set
// directly (1 by default) unless useAutoMass takes it from the colliders' area.
//
// Transforms and bodies stay in step both ways: code that moves the transform teleports the body before
// the next step; after each step a moving body writes its position (x, y; z is kept) and its rotation about
// z back to the transform. A disabled Rigidbody2D component takes its body out of the simulation, like
// SetSimulated(false).
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/physics_material2d.hpp"

class b2Body;

namespace engine {

namespace physics2d_detail {
class KinematicTriggers;
class World2D;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // Off: the body and its colliders take no part in collisions, triggers or queries.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);

  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool on);

  // The body's pose; setting it teleports the body and its transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves there during the next step with the speed that takes it there, so contacts on the way push
  // what they meet (a paddle moved by a finger). The last call before a step wins.
  void MovePosition(Vector2 target);
  void MoveRotation(float degrees);

  // Force is applied over the next step; Impulse changes the velocity at once (mass x velocity).
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  // Used by attached colliders that have no material of their own.
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics2d_detail::KinematicTriggers;
  friend class physics2d_detail::World2D;
  friend class Collider2D;

  void CreateBody();
  void ApplyMass();
  void MarkCollidersDirty();
  // The transform was moved by code since the last sync: teleport the body there.
  void PullFromTransform();
  void BeforeStep(float dt);
  void AfterStep();
  void PushToTransform();

  b2Body* body_ = nullptr;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  Vector2 velocity_{};        // kept while there is no body
  float angularVelocity_ = 0;
  std::optional<PhysicsMaterial2D> material_;

  // Last pose exchanged with the transform: a different transform pose means code moved it, a different
  // body pose that the solver did.
  Vector2 syncedPosition_{};
  float syncedAngle_ = 0;
  Vector2 bodyPosition_{};
  float bodyAngle_ = 0;
  // A root object's local pose as last written or seen: unchanged means unmoved, with no maths at all.
  bool rootSeen_ = false;
  Vector3 seenLocalPosition_{};
  Quaternion seenLocalRotation_{};
  // Pending moves and the state they save over the step.
  std::optional<Vector2> moveTarget_;
  std::optional<float> moveAngle_;
  Vector2 savedVelocity_{};
  float savedAngularVelocity_ = 0;
  Vector2 frozenPosition_{};
  int registryIndex_ = -1;
};

}  // namespace engine
