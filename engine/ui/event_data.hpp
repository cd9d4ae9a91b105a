#pragma once
// Pointer events of the UI and the interfaces that components implement to receive them.
//
//   class FoodDrag : public engine::Component, public engine::ui::IBeginDragHandler,
//                    public engine::ui::IDragHandler, public engine::ui::IEndDragHandler { ... };
//
// An event goes to the object the pointer hit (the topmost raycast target) or, when that object has no
// enabled component for the event, to the nearest ancestor that has one; every such component on that
// object receives it.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine::ui {

struct PointerEventData {
  Vector2 position{};        // screen pixels, bottom-left origin
  Vector2 delta{};           // movement since the last frame
  Vector2 pressPosition{};   // where the press began
  Ref<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer now
  Ref<GameObject> rawPointerPress;        // the raycast target the press hit
  Ref<GameObject> pointerPress;           // the object that took the press (a down or click handler)
  Ref<GameObject> pointerDrag;            // the object receiving drag events
  bool dragging = false;
  bool eligibleForClick = false;
  double clickTime = 0;  // unscaled time of the press
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and a release on the same object (a drag by another object cancels it).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Called at the press on the object that would receive a drag, before any drag starts.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
// Implementing this makes an object draggable; the drag begins once the pointer moved dragThreshold pixels.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// On the object under the pointer when a drag ends.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
// Focus: the pressed selectable becomes the selected object; the previous one is told it lost it.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
