#pragma once
// The base of the 2D colliders. A collider joins the nearest Rigidbody2D on its object or above it; without
// one it stands still as static scenery (and follows its transform when code moves it).
//
// Shape fields (isTrigger, offset, sharedMaterial and each shape's own) are plain fields: a change, like a
// change of the object's scale, is picked up before the next physics step or query. Shapes are given in the
// object's local space and follow its scale; rotation about z comes from the transform, and a half turn
// about x or y (a sprite turned upside down) mirrors the shapes with it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/bounds.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/physics_material2d.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class Collision2DListener;
class GameObject;
class Rigidbody2D;
namespace physics2d_detail {
class ContactTracker;
class ShapeBuilder;
class World2D;
}  // namespace physics2d_detail

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset{};
  // Unset: the attached body's material, else the default (friction 0.4, no bounce).
  std::optional<PhysicsMaterial2D> sharedMaterial;

  // The rigid body this collider moves with; null for static scenery.
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shape (z from the transform); empty while the collider is off.
  Bounds bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // Touching now (as of the last step), by contact or trigger overlap.
  bool IsTouching(const Collider2D* other) const;
  // Box2D shapes this collider was built from (a concave polygon becomes several); 0 while off.
  int shapeCount() const;
  uint64_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void BuildShapes(physics2d_detail::ShapeBuilder& builder) const = 0;
  // True when the shape fields differ from what was last built; RememberShape stores them.
  virtual bool ShapeChanged() const = 0;
  virtual void RememberShape() = 0;

 private:
  friend class physics2d_detail::ContactTracker;
  friend class physics2d_detail::World2D;
  friend class Rigidbody2D;

  struct Built {
    bool isTrigger = false;
    Vector2 offset{};
    PhysicsMaterial2D material;
    Vector3 scale{1, 1, 1};
    bool mirrored = false;  // turned half over about x or y (a pet hanging upside down)
    const Transform* parent = nullptr;  // a move to another parent may change the body it joins
    Vector2 relativePosition{};  // to the body's object, for colliders on a child of it
    float relativeAngle = 0;
  };

  PhysicsMaterial2D EffectiveMaterial() const;
  bool NeedsRebuild() const;
  void Rebuild();
  // Drops the Box2D shapes (and the own static body); contacts end and their exit callbacks are queued.
  void DestroyFixtures(bool updateMass);
  void RelativePose(Vector2& position, float& angle) const;

  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;        // static body of a collider without a rigid body
  Rigidbody2D* attached_ = nullptr;
  Vector2 ownBodyPosition_{};        // transform pose the own body was last put at
  float ownBodyAngle_ = 0;
  Built built_;
  // Who hears this collider, gathered once per delivery (handlers only add components, never free them
  // before the end of the frame).
  struct Listener {
    GameObject* object;
    Collision2DListener* listener;
  };
  uint64_t listenersStamp_ = 0;
  std::vector<Listener> listeners_;
  bool dirty_ = true;
  int registryIndex_ = -1;
  uint64_t id_;
};

}  // namespace engine
