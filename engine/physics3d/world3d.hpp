#pragma once
// Engine-internal: the enabled 3D colliders, the trigger pairs between them, and the step that updates them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics3d/shapes3d.hpp"

namespace engine {
class Collider;
class ParticleCollision;
class Rigidbody;
}  // namespace engine

namespace engine::physics3d_detail {

class World3D {
 public:
  // Created on first use; creating it hooks the trigger pass into the fixed steps.
  static World3D& Get();
  static World3D* IfExists();
  static void DestroyWorld();
  // Bumped whenever a Rigidbody turns on or off, so colliders know to look for theirs again.
  static uint64_t rigidbodyGeneration;

  const std::vector<Collider*>& colliders() const { return colliders_; }
  void Add(Collider* c, int& index);
  void Remove(Collider* c, int& index);
  void AddEmitter(ParticleCollision* p);
  void RemoveEmitter(ParticleCollision* p);

  void StepTriggers();
  void RunParticleCollisions();

 private:
  struct Key {
    uint64_t lo = 0, hi = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
  };
  struct Pair {
    Ref<Collider> a, b;
    uint64_t seenStep = 0;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Ref<Collider> a, b;
  };
  struct Entry {
    Collider* collider;
    WorldShape shape;
    Bounds box;
    Rigidbody* rigidbody;  // null: scenery that code does not move
    bool trigger;
  };

  std::vector<Collider*> colliders_;
  std::vector<ParticleCollision*> emitters_;
  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<Entry> entries_;
  std::vector<Event> events_;
  uint64_t step_ = 0;
};

}  // namespace engine::physics3d_detail
