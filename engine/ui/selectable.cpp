/*
 * Derives a control's state from its switches, its canvas groups and the current press, and fades
 * the target graphic to the matching tint. Nothing about the state is stored: LateUpdate works it
 * out again through ApplyLook, so a change to a field needs no call to show.
 */
#include "engine/ui/selectable.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

SelectionState Selectable::currentSelectionState() const {
  // Tested before the press, so a control switched off while held shows the disabled tint at once.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (EventSystem::pressedObject() == gameObject() && EventSystem::IsPointerOver(gameObject())) return SelectionState::Pressed;
  return SelectionState::Normal;
}

void Selectable::ApplyLook() {
  Graphic* g = target();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    case SelectionState::Normal: break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too: 0.5 on opaque white gives half grey at half opacity.
  g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::OnDisable() {
  // A disabled control shows as it is, without a pressed or disabled tint left behind.
  if (Graphic* g = target(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::white());
}

}  // namespace engine::ui
