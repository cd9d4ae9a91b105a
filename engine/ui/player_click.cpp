/*
 * Simulates a tap by queueing a press and a release at an object's screen centre. The checks go
 * from the object's own state to a raycast, and each failure returns at once, so the caller hears
 * only the first obstacle and nothing is queued. Positions are read after UiFrame::Build, so they
 * match the current layout.
 */
#include "engine/ui/player_click.hpp"

#include <cstdio>

#include "engine/core/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_frame.hpp"

namespace engine::ui {

Vector2 ScreenCenterOf(GameObject* go) {
  if (!go) return {};
  RectTransform* rt = RectTransform::Of(go);
  if (!rt) {
    Vector3 p = go->transform()->position();
    return {p.x, p.y};
  }
  UiFrame::Build();
  return rt->screenCenter();
}

bool ClickAsPlayer(GameObject* go, std::string* whyNot) {
  auto fail = [&](const std::string& why) {
    if (whyNot) *whyNot = why;
    return false;
  };
  if (!go) return fail("no such object");
  const std::string name = "\"" + go->name + "\"";
  if (go->IsDestroyed()) return fail(name + " is being destroyed");
  if (!go->activeInHierarchy()) return fail(name + " is hidden: it is inactive in the hierarchy");
  RectTransform* rt = RectTransform::Of(go);
  if (!rt) return fail(name + " is not a UI object");
  Canvas* canvas = rt->rootCanvas();
  if (!canvas || !canvas->isActiveAndEnabled()) return fail(name + " is not under an enabled canvas");
  // Kept for the comparison after the raycast: a hit on a button's label resolves to this same
  // handler and passes.
  GameObject* handler = FindEventHandler<IPointerClickHandler>(go);
  if (!handler) return fail(name + " has no enabled click handler");
  if (auto* sel = handler->GetComponent<Selectable>(); sel && !sel->IsInteractable())
    return fail(name + " is not interactable");
  float alpha = GroupAlphaOf(go);
  // The alphas multiply, so a zero in either hides the object, while a faint 0.01 still passes.
  if (Graphic* g = rt->parts().graphic) alpha *= g->DrawColor(1).a;
  if (alpha <= 0) return fail(name + " is hidden: its alpha is zero");

  UiFrame::Build();
  const Vector2 c = rt->screenCenter();
  char where[64];
  std::snprintf(where, sizeof where, "(%.0f, %.0f)", c.x, c.y);
  // The far edges count as on screen: with a width of 800, x = 800 passes and 801 fails.
  if (c.x < 0 || c.y < 0 || c.x > static_cast<float>(Screen::width) || c.y > static_cast<float>(Screen::height))
    return fail(name + " has its centre " + where + " off the screen");
  GameObject* top = UiFrame::Raycast(c);
  if (!top) return fail(name + " takes no taps at its centre " + where + " (no raycast target there, or clipped)");
  if (FindEventHandler<IPointerClickHandler>(top) != handler)
    return fail(name + " is covered at its centre " + where + " by \"" + top->name + "\"");

  // The press must be queued before the release; returning true means queued, not yet handled.
  Input::Queue(InputEvent::Down(c));
  Input::Queue(InputEvent::Up(c));
  if (whyNot) whyNot->clear();
  return true;
}

}  // namespace engine::ui
