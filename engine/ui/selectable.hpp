#pragma once
// Base of the controls that take taps (buttons, toggles, scroll bars, input fields): the interactable
// switch and the looks for pressed and disabled, a tint on the target graphic.
#include "engine/core/object.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace engine::ui {

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};   // darker while held down
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  // A non-interactable control still takes the taps that land on it and ignores them (see event_system.hpp).
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // empty: the graphic on the same object

  // Interactable, enabled and allowed by every canvas group above.
  bool IsInteractable() const;
  // Pressed while the press that began on it is held with the pointer still over it.
  SelectionState currentSelectionState() const;
  Graphic* target() const;

  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnSelect() override {}
  void OnDeselect() override {}

 protected:
  void ApplyLook();
};

}  // namespace engine::ui
