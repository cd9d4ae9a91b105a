/*
 * Makes a panel from its template under a canvas, lays it over the whole canvas, and closes it
 * through the Ref its owner keeps. A missing template or canvas gives null, which callers have to
 * expect.
 */
#include "game/uikit/Panels.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook::ui {

engine::GameObject* OpenPanel(const engine::Template& panel, engine::GameObject* canvas, const char* what) {
  if (!panel || !canvas || canvas->IsDestroyed()) {
    engine::Debug::Log(std::string("The ") + what + " has no template or no canvas to go on");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(panel, canvas->transform());
  FillParent(go);
  return go;
}

void FillParent(engine::GameObject* panel) {
  auto* rt = engine::ui::RectTransform::Of(panel);
  if (!rt) return;
  rt->localScale = {1, 1, 1};
  rt->localRotation = {};
  rt->Stretch();
  rt->anchoredPosition = {0, 0};
  rt->localPosition = {0, 0, 0};
}

bool IsOpen(const engine::Ref<engine::GameObject>& panel) {
  engine::GameObject* go = panel.get();
  return go && !go->IsDestroyed();
}

void ClosePanel(engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* go = panel.get()) engine::Destroy(go);
  // Emptied at once, so IsOpen is false within this same frame and a second close does nothing.
  panel = {};
}

}  // namespace petnook::ui
