/*
 * Forwards pointer clicks to onClick while the button is interactable.
 */
#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
  // Non-interactable buttons still take the tap, so it ends here.
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
