#pragma once
// An on/off switch: a click flips isOn, shows or hides `graphic` (the check mark) and tells the
// listeners. Toggles sharing a ToggleGroup keep at most one on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

  // Enabled toggles, for their groups.
  static const std::vector<Toggle*>& enabledToggles();

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
};

class ToggleGroup : public UiBehaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // enabled members that are on
  void SetAllTogglesOff(bool sendCallback = true);
  // A member turned on: the others turn off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  std::vector<Toggle*> members() const;
};

}  // namespace engine::ui
