/*
 * Turns the mouse position and button 0 into handler calls on UI objects, once a frame. Process
 * rebuilds the UI frame, raycasts it and hands the hit object to processPress when the button goes
 * down, or to processMove and then processRelease while a press lasts. These steps share one
 * State, and handlers get its PointerEventData by reference, so they see the fields as filled in
 * up to that moment. The order of assignments and calls is therefore part of the contract with
 * handlers.
 */
#include "engine/ui/event_system.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_frame.hpp"

namespace engine::ui {

// Reset puts the same 10 back; a new default has to change in both places.
float EventSystem::dragThreshold = 10;

namespace {
struct State {
  PointerEventData data;
  bool pressed = false;
  bool overUI = false;
  Ref<GameObject> selected;
  bool selecting = false;
};
State& st() {
  static State s;
  return s;
}
ResetOnRestart resetEvents("ui.events", [] { EventSystem::Reset(); });

// Calls `fn` on every active, enabled component of `go` implementing T; false if there were none.
template <typename T, typename F>
bool execute(GameObject* go, F fn) {
  if (!go) return false;
  // Collected before the first call, because a handler may add or remove components and upset a
  // loop over the live list.
  std::vector<Ref<Component>> handlers;
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) handlers.emplace_back(c.get());
  // Tested again just before its call: an earlier handler may have destroyed or disabled this one.
  for (auto& h : handlers)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<T*>(c));
  return !handlers.empty();
}

// Sends to the nearest object from `go` upwards that handles T; returns that object.
template <typename T, typename F>
GameObject* executeUpwards(GameObject* go, F fn) {
  GameObject* target = FindEventHandler<T>(go);
  execute<T>(target, fn);
  return target;
}

void processMove() {
  auto& s = st();
  PointerEventData& d = s.data;
  GameObject* drag = d.pointerDrag.get();
  // Measured from the press position, not frame by frame: with a threshold of 10, ending up 6
  // across and 8 up gives exactly 10 and begins the drag.
  if (drag && !d.dragging && (d.position - d.pressPosition).magnitude() >= EventSystem::dragThreshold) {
    execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // Set after the call, so OnBeginDrag still sees dragging as false.
    d.dragging = true;
    // Another object took the drag: the press is over for the pressed one, and there will be no click.
    if (d.pointerPress.get() != drag) {
      execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      // Cleared so that the release sends no second OnPointerUp.
      d.pointerPress = nullptr;
    }
  }
  // pointerDrag is read again because OnBeginDrag may have destroyed the object. A pointer that
  // rests sends no OnDrag, though the drag goes on.
  if (d.dragging && d.delta != Vector2{} && (drag = d.pointerDrag.get()))
    execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void processPress(GameObject* hit) {
  auto& s = st();
  PointerEventData& d = s.data;
  s.pressed = true;
  d.pressPosition = d.position;
  d.delta = {};
  d.dragging = false;
  d.eligibleForClick = true;
  d.clickTime = Time::unscaledTime();
  d.rawPointerPress = hit;

  GameObject* toSelect = FindEventHandler<ISelectHandler>(hit);
  // A hit without a select handler yields null and clears the selection; this is how a tap
  // elsewhere ends an input field's edit.
  if (toSelect != s.selected.get()) EventSystem::SetSelectedGameObject(toSelect);

  GameObject* press = executeUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no pointer-down handler, the click handler stands in as the pressed object, so that the
  // release can match it.
  if (!press) press = FindEventHandler<IPointerClickHandler>(hit);
  d.pointerPress = press;
  GameObject* drag = FindEventHandler<IDragHandler>(hit);
  d.pointerDrag = drag;
  if (drag) execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void processRelease(GameObject* hit) {
  auto& s = st();
  PointerEventData& d = s.data;
  GameObject* press = d.pointerPress.get();
  execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = FindEventHandler<IPointerClickHandler>(hit);
  // Both ends are compared as resolved handlers, so pressing a button's label and releasing over
  // its background still counts as one click.
  if (press && press == clickHandler && d.eligibleForClick)
    execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging) {
    // The drop comes before the end of the drag, while pointerDrag and dragging are still set for
    // the receiver.
    if (hit) executeUpwards<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  s.pressed = false;
}
}  // namespace

void EventSystem::Install() {
  Engine::AddPreUpdateHook("ui.events", [] { EventSystem::Process(); });
  if (!Renderer::HasOverlayPass(kOverlayPassName))
    Renderer::AddOverlayPass(kOverlayPassName, kOverlayPassOrder, [](Renderer& r) {
      // Built again here: Update and LateUpdate ran since the event pass, and a capture between frames
      // must not draw objects that a scene change freed.
      UiFrame::Build();
      UiFrame::Draw(r);
    });
}

void EventSystem::Process() {
  auto& s = st();
  UiFrame::Build();
  PointerEventData& d = s.data;
  const Vector2 pos = Input::mousePosition();
  // Must come before position is overwritten, which still holds the last frame's value.
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* hit = UiFrame::Raycast(pos);
  d.pointerCurrentRaycast = hit;
  s.overUI = hit != nullptr;

  if (Input::GetMouseButtonDown(0)) {
    processPress(hit);
  } else if (s.pressed) {
    // Runs on the release frame too, so a last jump past the threshold becomes a drag before the
    // button is handled as up.
    processMove();
    // The second test ends a press whose button-up came in the same frame as its button-down: that
    // frame ran only processPress.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) processRelease(hit);
  }
}

bool EventSystem::IsPointerOverUI() { return st().overUI; }

bool EventSystem::IsPointerOver(const GameObject* go) {
  GameObject* hit = st().data.pointerCurrentRaycast.get();
  if (!go || !hit) return false;
  return hit->transform()->IsChildOf(go->transform());
}

GameObject* EventSystem::RaycastAt(Vector2 screen) {
  // Built afresh so that the answer reflects layout changes since the last event pass; the stored
  // pointer data stays untouched.
  UiFrame::Build();
  return UiFrame::Raycast(screen);
}

GameObject* EventSystem::pressedObject() { return st().pressed ? st().data.pointerPress.get() : nullptr; }
bool EventSystem::isDragging() { return st().data.dragging; }
const PointerEventData& EventSystem::pointer() { return st().data; }

GameObject* EventSystem::currentSelectedGameObject() { return st().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  auto& s = st();
  // While the handlers below run, nested calls return here and their request is dropped.
  if (s.selecting || go == s.selected.get()) return;
  s.selecting = true;  // a deselect handler that selects something else must not recurse
  GameObject* old = s.selected.get();
  // Stored before the handlers run, so they already read the new selection.
  s.selected = go;
  execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
  s.selecting = false;
}

void EventSystem::Reset() {
  // Drops a press, drag or selection in progress without sending up, end-drag or deselect events.
  st() = State{};
  dragThreshold = 10;
  UiFrame::Reset();
}

}  // namespace engine::ui
