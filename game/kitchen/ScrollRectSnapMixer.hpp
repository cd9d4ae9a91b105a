#pragma once
// The meal mixer's page scroller: the food shop's ScrollRectSnap, set up as soon as it exists and keeping
// the snap speed it was given; with fewer than two pages it switches the scroll view off instead of moving.
#include "game/kitchen/ScrollRectSnap.hpp"

namespace petnook {

class ScrollRectSnapMixer : public ScrollRectSnap {
 public:
  void Awake() override;
  // Sets the pages up again and heads for the first.
  void Init();

 protected:
  bool MayTurn() override;
};

}  // namespace petnook
