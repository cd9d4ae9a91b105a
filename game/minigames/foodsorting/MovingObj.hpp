#pragma once
// A falling item of food sorting, from the pool: it falls straight down towards a point under the baskets
// until it is sorted, then flies into its basket and is gone.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

class MovingObj : public engine::Component {
 public:
  engine::SpriteRenderer* thisR = nullptr;
  engine::Vector3 target{};
  bool collected = false;
  engine::Vector3 basketPos{};
  int food = 0;  // the index of its food, which is the index of its basket

  // Shown at `at` with food `picture`, falling to `fallTo`.
  void Show(engine::Vector3 at, engine::Vector3 fallTo, int picture);
  // Sorted: off to the basket at `to`, no longer caught by the bottom.
  void SendTo(engine::Vector3 to);
  void Hide();
  bool shown() const;

  void Update() override;
};

}  // namespace petnook
