#pragma once
// On a food category's button: a small lock with the level the category needs, shown while the pet's level
// is below it, so the player sees before tapping which shelves are still closed.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace petnook {

class CategoryLockTag : public engine::Component {
 public:
  int32_t level = 0;
  engine::GameObject* tag = nullptr;  // the lock and its level

  void OnEnable() override;
};

}  // namespace petnook
