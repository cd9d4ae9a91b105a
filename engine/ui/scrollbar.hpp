#pragma once
// A bar with a handle: value 0..1 places the handle along the bar, size 0..1 is the handle's share of
// it. Dragging the handle (or pressing the bar, which jumps the handle there) changes the value. The
// handle is a child of a sliding area (or of the bar itself); the scroll bar sets its anchors.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  RectRef handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  float size = 0.2f;
  int numberOfSteps = 0;  // 0 or 1: continuous
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Places the handle for the current value and size.
  void UpdateVisuals();

  void LateUpdate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  int axis() const { return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom; }
  void Set(float v, bool notify);
  void DragTo(Vector2 screen);
  float value_ = 0;
  float grabOffset_ = 0;  // where on the handle it was grabbed, along the axis, from the handle's centre
};

}  // namespace engine::ui
