#pragma once
// Scenery that keeps coming as the camera climbs (stars, clouds): a few pictures share a band as tall as
// `span`, centred `centreBelow` under the camera it sits on (a camera looking down sees the middle of a far
// plane lower than itself); one that falls out below comes round again above, and one left above comes
// round below. A handful of pictures so make a sky of any height.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace petnook {

class WrapAroundCamera : public engine::Component {
 public:
  std::vector<engine::Transform*> items;
  float span = 20;
  float centreBelow = 0;

  void LateUpdate() override;
};

}  // namespace petnook
