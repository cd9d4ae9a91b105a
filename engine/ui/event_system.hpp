#pragma once
// The UI's pointer handling: each frame, before Update, it reads the primary pointer from engine::Input
// and sends pointer, click, drag and selection events to UI objects.
//
// The rules:
// - The tap goes to the topmost raycast target under the pointer: the last one drawn among active,
//   enabled graphics with raycastTarget on, in canvases whose groups block raycasts, inside any mask above
//   them. From there it goes to the nearest object (the target or an ancestor) with an enabled component
//   for the event (see event_data.hpp).
// - A target that cannot act still takes the tap: a non-interactable selectable (or one under a
//   non-interactable canvas group) receives the press and does nothing, and nothing below it gets it.
//   An invisible (zero alpha) raycast target blocks taps too: it is how full-screen blockers work.
//   A disabled Button component is no handler at all: its image still blocks, and the press goes to an
//   ancestor that handles it, if any.
// - A click is a press and a release on the same handler. A drag begins once the pointer moved
//   dragThreshold pixels with the button held; if another object (a scroll view) takes the drag, the
//   pressed button gets no click.
// - The event system never consumes input: engine::Input still reports every press, so world objects
//   (the pet) read the pointer directly and ask IsPointerOverUI() when UI should win.
//
// It is a per-frame hook (Engine::AddPreUpdateHook "ui.events") that the first canvas installs; nothing
// has to be placed in a scene. The canvases draw in the renderer's overlay pass "ui.canvases" (order 100).
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_data.hpp"

namespace engine::ui {

class EventSystem {
 public:
  static constexpr const char* kOverlayPassName = "ui.canvases";
  static constexpr int kOverlayPassOrder = 100;
  // Pixels the pointer moves with the button held before a drag begins.
  static float dragThreshold;

  // Registers the frame hook and the draw pass (again after a reset is harmless).
  static void Install();
  // One frame of pointer handling (the hook runs this).
  static void Process();

  // Whether the pointer (at its last position) is over a raycast target.
  static bool IsPointerOverUI();
  // Whether the topmost raycast target under the pointer is this object or inside it.
  static bool IsPointerOver(const GameObject* go);
  // Topmost raycast target at a screen point, laid out as of now.
  static GameObject* RaycastAt(Vector2 screen);
  // The object that received the current press (null when the pointer is up).
  static GameObject* pressedObject();
  static bool isDragging();
  static const PointerEventData& pointer();

  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* go);

  static void Reset();
};

// The object (go or an ancestor) that has an active, enabled component implementing T, or null.
template <typename T>
GameObject* FindEventHandler(GameObject* go) {
  for (GameObject* g = go; g;) {
    for (auto& c : g->components())
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return g;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine::ui
