#pragma once
// Lays the mixer's recipe cards out as a stack: the card drawn last lies in front, each card behind it
// peeks out a little higher and smaller, so the player sees how many recipes are left.
#include "engine/core/component.hpp"

namespace petnook {

class RecipeCardStack : public engine::Component {
 public:
  float peek = 22;          // canvas units each card behind shows above the one in front
  float shrink = 0.05f;     // and how much smaller it is
  int deepestShown = 3;     // cards further back sit behind the third

  void LateUpdate() override;
};

}  // namespace petnook
