#pragma once
// A bought item on its way into the cart: a copy of its picture, made a child of its cart place, falls along
// a curve to the place and vanishes there, and the place shows the food.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace petnook {

class ShopPanelDropdownFood : public engine::Component {
 public:
  engine::Vector3 midPosition{};  // the curve's control point: above the place, at the start's height
  float time = 0;
  bool finished = false;
  // Done once it is this close above the place (canvas units).
  static constexpr float kLandedHeight = 0.25f;

  void Start() override;
  void Update() override;
};

}  // namespace petnook
