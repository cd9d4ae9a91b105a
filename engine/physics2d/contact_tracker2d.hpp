#pragma once
// Engine-internal: turns Box2D's per-fixture begin/end into per-collider enter, stay and exit callbacks,
// queued during the step and delivered after it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics2d/collider2d.hpp"

class b2Contact;
class b2Fixture;

namespace engine {
class Collider2D;
}

namespace engine::physics2d_detail {

class ContactTracker {
 public:
  // A fixture pair started or stopped touching; `contact` is null for pairs found by the kinematic pass.
  void Begin(b2Fixture* a, b2Fixture* b, b2Contact* contact);
  void End(b2Fixture* a, b2Fixture* b, b2Contact* contact);
  // Enter and exit callbacks queued so far, then stay for pairs that were already touching.
  void Deliver();
  bool Touching(const Collider2D* a, const Collider2D* b) const;
  void Clear();

 private:
  struct Key {
    uint64_t lo = 0, hi = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
  };
  struct Pair {
    Ref<Collider2D> a, b;  // a has the lower id
    int count = 0;         // touching fixture pairs
    bool trigger = false;
    bool fresh = false;    // entered in the batch not yet delivered: no stay for it
    std::vector<b2Contact*> contacts;
  };
  // Nodes of an unordered_map keep their address, so a delivery holds Pair pointers; pairs that end while it
  // runs are only marked (count 0) and swept at the start of the next one.
  enum class Kind { Enter, Exit };
  struct Event {
    Kind kind = Kind::Enter;
    Key key;
    bool trigger = false;
    Ref<Collider2D> a, b;
    // Solid enter only: contact points, the normal from a to b, and both velocities at the first point.
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};
    Vector2 normal;
    Vector2 velocityA, velocityB;
  };

  static Key KeyOf(const Collider2D* a, const Collider2D* b);
  const std::vector<Collider2D::Listener>& ListenersOf(Collider2D* receiver);
  // False when it cancelled a pending exit of the same pair instead.
  bool Queue(Event ev);
  void DeliverEvent(const Event& ev);
  void DeliverStay(Pair& p);

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<Event> pending_;
  std::vector<Pair*> stays_;  // reused between steps
  bool delivering_ = false;
  uint64_t deliveryStamp_ = 0;
};

}  // namespace engine::physics2d_detail
