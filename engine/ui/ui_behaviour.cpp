/*
 * Logs a message at Awake when the object has no RectTransform, naming the object.
 */
#include "engine/ui/ui_behaviour.hpp"

#include "engine/core/log.hpp"

namespace engine::ui {

void UiBehaviour::Awake() {
  if (!rectTransform()) Debug::Log("UI component on \"" + gameObject()->name + "\", which has no RectTransform: it does nothing");
}

}  // namespace engine::ui
