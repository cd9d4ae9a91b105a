#pragma once
// Engine-internal: Box2D only pairs fixtures when one body is dynamic. Triggers on kinematic bodies must still
// see static scenery and other kinematic bodies (a stick's tip reaching a platform), so after each step this
// pass finds those overlaps itself and feeds them to the contact tracker.
#include <vector>

class b2Fixture;
class b2World;

namespace engine {
class Rigidbody2D;
}

namespace engine::physics2d_detail {

class ContactTracker;

struct KinematicTriggersPair {
  b2Fixture* a;
  b2Fixture* b;  // a < b
  auto operator<=>(const KinematicTriggersPair&) const = default;
};

class KinematicTriggers {
 public:
  void Update(b2World& world, const std::vector<Rigidbody2D*>& bodies, ContactTracker& tracker);
  // The fixture is going away: its pairs end now.
  void Forget(b2Fixture* f, ContactTracker& tracker);
  void Clear() { pairs_.clear(); }

 private:
  std::vector<KinematicTriggersPair> pairs_;  // sorted
  std::vector<KinematicTriggersPair> scratch_;
};

}  // namespace engine::physics2d_detail
