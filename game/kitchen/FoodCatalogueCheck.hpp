#pragma once
// On the loading screen's loader, beside the furnishing catalogue's parser: reads and checks the kitchen's
// catalogue at start. A broken entry stops the game there with one message naming its key path (the loader
// shows it; when the furnishing catalogue is broken too, its message is the one shown).
#include "engine/core/component.hpp"

namespace petnook {

class FoodCatalogueCheck : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace petnook
