#pragma once
// Keeps a UI rectangle over a point of the world, as the main camera shows it: the pet's mouth target
// follows the mouth while the pet moves, bends and changes rooms.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace petnook {

class FollowWorldPoint : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

  void LateUpdate() override;
  // Places the rectangle now.
  void Follow();
};

}  // namespace petnook
