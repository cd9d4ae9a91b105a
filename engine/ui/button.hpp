#pragma once
// A control that calls its listeners when clicked (pressed and released on it) while interactable.
//
//   auto* b = go->AddComponent<engine::ui::Button>();
//   b->onClick.AddListener([this] { GoToKitchen(); });
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
