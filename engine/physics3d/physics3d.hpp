#pragma once
// 3D queries over the enabled box and sphere colliders of active objects: ray casts (the pointer's ray from
// the camera, found with Camera::ScreenPointToRay), sphere overlaps, and particle paths.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
  Transform* transform() const;
  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;
};

// One particle that reached a collider during the frame.
struct ParticleHit {
  int particle = 0;  // index into the positions given
  Collider* collider = nullptr;
  Vector3 point{};
  Vector3 normal{};
};

class Physics3D {
 public:
  static constexpr int kAllLayers = -1;
  // Objects on this layer are left out of ray casts unless a mask names it.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Ray casts hit trigger colliders too unless this is off.
  static bool queriesHitTriggers;

  // The nearest hit within maxDistance; colliders that contain the ray's origin are not hit. The direction
  // need not be of unit length. `hit` may be null.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit* hit) { return Raycast(ray, kInfinity, hit); }
  // Picking: the nearest collider along a camera's ray through a screen point, at any distance.
  static bool RaycastFromScreen(const Ray& cameraRay, RaycastHit* hit, int layerMask = kDefaultRaycastLayers) {
    return Raycast(cameraRay, kInfinity, hit, layerMask);
  }
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers);

  // Particles that moved during the last `deltaTime` seconds, from position - velocity x deltaTime to
  // position (world space), and the solid colliders they reached: the first along each path, or the one it
  // is inside. Trigger colliders let particles through.
  static std::vector<ParticleHit> CollideParticles(std::span<const Vector3> positions,
                                                   std::span<const Vector3> velocities, float deltaTime,
                                                   int layerMask = kAllLayers);

  // Runs the trigger pass by hand (tests, tools); the engine runs it once per fixed step.
  static void Simulate();
  static int colliderCount();
};

}  // namespace engine
