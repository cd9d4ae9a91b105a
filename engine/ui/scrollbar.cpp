/*
 * Turns pointer input and calls into one stored value from 0 to 1 and shows it by setting the
 * handle's anchors. Press and drag handlers go through DragTo, which converts a screen point to a
 * value and passes it to SetValue; Set then clamps, stores, moves the handle and tells the
 * listeners. The press comes first, because it records the grab offset that DragTo subtracts.
 */
#include "engine/ui/scrollbar.hpp"

#include <cmath>

namespace engine::ui {

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. Skipping counts of 0 and 1 also avoids
  // dividing by zero.
  if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  // Compared after rounding, so a drag within one step notifies nobody.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  const float s = Mathf::Clamp01(size);
  float lo = value_ * (1 - s);
  if (reversed()) lo = 1 - lo - s;
  const int a = axis();
  Vector2 mn{0, 0}, mx{1, 1};
  (a == 0 ? mn.x : mn.y) = lo;
  (a == 0 ? mx.x : mx.y) = lo + s;
  h->anchorMin = mn;
  h->anchorMax = mx;
}

void Scrollbar::LateUpdate() {
  // Size and direction are plain fields with no setter, so the handle is placed again here to pick
  // up changes.
  UpdateVisuals();
  Selectable::LateUpdate();
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  grabOffset_ = 0;
  RectTransform* h = handleRect.get();
  if (!IsInteractable() || !h) return;
  if (h->ContainsScreenPoint(data.position)) {
    RectTransform* area = h->parentRect();
    Vector2 p, c;
    if (area && area->ScreenPointToLocalPoint(data.position, &p) && area->ScreenPointToLocalPoint(h->screenCenter(), &c))
      grabOffset_ = axis() == 0 ? p.x - c.x : p.y - c.y;
  } else {
    DragTo(data.position);
  }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}
void Scrollbar::OnBeginDrag(PointerEventData& data) {
  if (IsInteractable()) DragTo(data.position);
}
void Scrollbar::OnDrag(PointerEventData& data) {
  if (IsInteractable()) DragTo(data.position);
}

void Scrollbar::DragTo(Vector2 screen) {
  RectTransform* h = handleRect.get();
  RectTransform* area = h ? h->parentRect() : nullptr;
  Vector2 p;
  if (!area || !area->ScreenPointToLocalPoint(screen, &p)) return;
  const Rect r = area->rect();
  const int a = axis();
  const float length = a == 0 ? r.width : r.height;
  const float handle = length * Mathf::Clamp01(size);
  const float travel = length - handle;
  if (travel <= 0) return;
  const float centre = (a == 0 ? p.x : p.y) - grabOffset_;
  // With length 100 and size 0.2 the handle is 20 and the travel 80: a centre 50 from the low edge
  // gives (50 - 10) / 80 = 0.5.
  float v = (centre - (a == 0 ? r.x : r.y) - handle / 2) / travel;
  if (reversed()) v = 1 - v;
  SetValue(v);
}

}  // namespace engine::ui
