#pragma once
// One of the five bonus coins a good wash pays: shown at the pet, it grows in, waits a moment, flies to the
// coin counter, shrinks as it arrives and adds its coin to the balance. A coin still on its way when the
// room closes is paid at once, so leaving early loses nothing.
#include "engine/core/component.hpp"

namespace engine::ui {
class RectTransform;
}

namespace petnook {

class ShowerRoomBonusCoins : public engine::Component {
 public:
  engine::ui::RectTransform* thisR = nullptr;
  bool scaledUp = false;
  float timer = 0;
  float speed = 0;
  float waitTime = 0;
  float dist = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Adds this coin to the balance (shown and saved); a coin pays once per showing.
  void Pay();

 private:
  bool owed_ = false;
};

}  // namespace petnook
