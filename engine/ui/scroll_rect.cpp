/*
 * Scrolls a content rectangle inside a view by drag, inertia, elastic return and scrollbars.
 * ComputeBounds measures both rectangles in the view's local space, and normalized positions, edge
 * offsets and bar sizes derive from that. Every scroll ends in MoveContent. While dragging_ is
 * set, OnDrag places the content and LateUpdate only measures its velocity; after release
 * LateUpdate moves it. LateUpdate also links the bars, refreshes them and reports movement.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_frame.hpp"

namespace engine::ui {

namespace {
float& at(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a pull past the edge shows: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but never reaches it: in a 100-unit view, a pull of 100 shows
  // about 35 and a pull of 1000 about 85.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// The map of the space that the content's anchoredPosition is measured in, which MoveContent
// inverts.
Affine2 parentAffine(const RectTransform* rt) {
  if (RectTransform* p = rt->parentRect()) return p->localToScreen();
  return rt->parent() ? AffineOfTransform(rt->parent()) : Affine2{};
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

// On success, raw is the content's true box and padded is that box grown to at least the view's
// size. Returns false without filling them when a rectangle is missing or the view's map cannot be
// inverted, so callers must check before reading.
bool ScrollRect::ComputeBounds(Bounds2* view, Bounds2* padded, Bounds2* raw) const {
  RectTransform* v = viewRect();
  RectTransform* c = content.get();
  if (!v || !c) return false;
  Affine2 toView;
  if (!TryInvert(v->localToScreen(), &toView)) return false;
  const Rect vr = v->rect();
  view->min = {vr.x, vr.y};
  view->max = {vr.xMax(), vr.yMax()};
  Vector2 corners[4];
  c->GetWorldCorners(corners);
  // Taking the extremes of all four corners gives an upright box even when the content is rotated
  // relative to the view.
  Vector2 mn = toView.Apply(corners[0]), mx = mn;
  for (auto& w : corners) {
    Vector2 p = toView.Apply(w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  raw->min = mn;
  raw->max = mx;
  *padded = *raw;
  // Content smaller than the view behaves as if it filled the view, around its pivot: it doesn't rattle.
  for (int axis = 0; axis < 2; ++axis) {
    // A 100-unit content in a 300-unit view has an excess of 200; with pivot 1 all of it goes
    // below the content, which therefore rests at the top.
    const float excess = at(view->size(), axis) - at(raw->size(), axis);
    if (excess > 0) {
      const float pv = at(c->pivot, axis);
      at(padded->min, axis) -= excess * pv;
      at(padded->max, axis) += excess * (1 - pv);
    }
  }
  return true;
}

// 0 means the minimum edges meet and 1 the maximum edges. With content 500, view 200 and content
// starting 75 before the view, the result is 75 / 300 = 0.25.
float ScrollRect::NormalizedOnAxis(int axis) const {
  Bounds2 view, padded, raw;
  if (!ComputeBounds(&view, &padded, &raw)) return 0;
  const float hidden = at(padded.size(), axis) - at(view.size(), axis);
  const float viewMin = at(view.min, axis), contentMin = at(padded.min, axis);
  // Nothing is hidden, so dividing would blow up; the answer snaps to one end.
  if (hidden <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
  return (viewMin - contentMin) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
  // A list filled this frame has not been laid out yet: its size decides where the position is.
  UiFrame::LayoutSubtree(content.get());
  Bounds2 view, padded, raw;
  if (!ComputeBounds(&view, &padded, &raw)) return;
  const float hidden = at(padded.size(), axis) - at(view.size(), axis);
  // The inverse of NormalizedOnAxis: 0.25 of 300 hidden units puts the content's minimum 75 before
  // the view's. The value isn't clamped, so one outside 0..1 moves past the edge.
  const float wantMin = at(view.min, axis) - value * hidden;
  Vector2 d{};
  at(d, axis) = wantMin - at(padded.min, axis);
  if (std::fabs(at(d, axis)) > 0.0001f) MoveContent(d);
  // Otherwise leftover inertia would carry the content away from the position just set.
  at(velocity, axis) = 0;
}

// Returns the correction that closes a gap at an edge once the content has moved by delta. With
// the view at 0..200 and the content at 30..530, it is -30. Padded content is never smaller than
// the view, so only one edge per axis can show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds2 view, padded, raw;
  if (!ComputeBounds(&view, &padded, &raw)) return offset;
  const Vector2 mn = padded.min + delta, mx = padded.max + delta;
  if (horizontal) {
    const float minOffset = view.min.x - mn.x, maxOffset = view.max.x - mx.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = view.min.y - mn.y, maxOffset = view.max.y - mx.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v) return;
  // Folds any outside write to localPosition into anchoredPosition first; otherwise the next sync
  // would take that write and discard the movement added below.
  c->ForceUpdateRectTransforms();
  // The delta goes from view space through the screen to the space of the content's parent, so
  // differing scales or rotations still give the intended shift.
  const Vector2 screenDelta = v->localToScreen().ApplyVector(viewDelta);
  Affine2 inv;
  if (!TryInvert(parentAffine(c), &inv)) return;
  c->anchoredPosition += inv.ApplyVector(screenDelta);
  c->ForceUpdateRectTransforms();
}

Vector2 ScrollRect::ContentMin() const {
  Bounds2 view, padded, raw;
  return ComputeBounds(&view, &padded, &raw) ? raw.min : Vector2{};
}

void ScrollRect::EnsureMask() {
  RectTransform* v = viewRect();
  if (v && !v->gameObject()->GetComponent<RectMask2D>()) v->gameObject()->AddComponent<RectMask2D>();
}

void ScrollRect::LinkScrollbars() {
  // The listener holds a checked reference, not a raw pointer, because a bar may outlive this
  // object.
  Ref<ScrollRect> self(this);
  auto relink = [&](Ref<Scrollbar>& linked, UiEvent<float>::ListenerId& id, const Ref<Scrollbar>& wanted, int axis) {
    // Runs every LateUpdate, so a bar swapped at run time is unhooked and its replacement hooked,
    // while an unchanged one costs only this comparison.
    if (linked.get() == wanted.get()) return;
    if (Scrollbar* old = linked.get()) old->onValueChanged.RemoveListener(id);
    linked = wanted;
    id = 0;
    if (Scrollbar* now = linked.get())
      id = now->onValueChanged.AddListener([self, axis](float value) {
        if (ScrollRect* s = self.get()) s->SetNormalized(axis, value);
      });
  };
  relink(linkedH_, linkH_, horizontalScrollbar, 0);
  relink(linkedV_, linkV_, verticalScrollbar, 1);
}

void ScrollRect::UpdateScrollbars() {
  Bounds2 view, padded, raw;
  if (!ComputeBounds(&view, &padded, &raw)) return;
  const Vector2 offset = CalculateOffset({});
  auto update = [&](Scrollbar* bar, int axis) {
    if (!bar) return;
    const float size = at(padded.size(), axis);
    // The handle shrinks while the content is pulled past an edge: view 200 over content 500 gives
    // 0.4, and a 50-unit pull gives 0.3.
    bar->size = size > 0 ? Mathf::Clamp01((at(view.size(), axis) - std::fabs(at(offset, axis))) / size) : 1;
    // A notification here would come back through SetNormalized and zero the velocity.
    bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    bar->UpdateVisuals();
  };
  update(horizontalScrollbar.get(), 0);
  update(verticalScrollbar.get(), 1);
}

void ScrollRect::OnEnable() {
  // The first LateUpdate after enabling only records a baseline: no change event and no velocity
  // from a stale position.
  havePrev_ = false;
  if (viewRect()) EnsureMask();
}

void ScrollRect::OnDisable() {
  if (Scrollbar* h = linkedH_.get()) h->onValueChanged.RemoveListener(linkH_);
  if (Scrollbar* v = linkedV_.get()) v->onValueChanged.RemoveListener(linkV_);
  // Emptying the links makes LinkScrollbars add the listeners again after re-enabling.
  linkedH_ = nullptr;
  linkedV_ = nullptr;
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  EnsureMask();
  LinkScrollbars();
  if (!content.get()) return;
  // Unscaled time keeps scrolling alive when the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
    Vector2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
      const bool enabledAxis = axis == 0 ? horizontal : vertical;
      float& v = at(velocity, axis);
      if (!enabledAxis) { v = 0; continue; }
      if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
        // Damping from 0 towards the offset yields this frame's step. It changes v in place, so
        // the spring continues smoothly next frame, and it takes priority over inertia until the
        // gap closes.
        at(delta, axis) = Mathf::SmoothDamp(0, at(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.25, one second
        // leaves a quarter, and so do two half-second steps.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        at(delta, axis) = v * dt;
      } else {
        v = 0;
      }
    }
    // Stops exactly at the edge: a step of 8 with 5 units left gets a correction of -3.
    if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    if (delta != Vector2{}) MoveContent(delta);
  }
  const Vector2 now = ContentMin();
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    const Vector2 measured = (now - prevContentMin_) / dt;
    // Blends towards the measured speed, by a fifth at dt 0.02, so one jerky frame doesn't decide
    // the speed at release.
    velocity = Vector2::Lerp(velocity, measured, dt * 10);
  }
  UpdateScrollbars();
  if (!havePrev_ || now != prevContentMin_) {
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevContentMin_ = now;
    havePrev_ = true;
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* v = viewRect();
  if (!isActiveAndEnabled() || !v || !content.get()) return;
  // Without a valid start point dragging_ stays false, and OnDrag ignores the gesture.
  if (!v->ScreenPointToLocalPoint(data.position, &pointerStart_)) return;
  contentStartMin_ = ContentMin();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* v = viewRect();
  if (!dragging_ || !v) return;
  Vector2 local;
  if (!v->ScreenPointToLocalPoint(data.position, &local)) return;
  Vector2 pointerDelta = local - pointerStart_;
  if (!horizontal) pointerDelta.x = 0;
  if (!vertical) pointerDelta.y = 0;
  const Vector2 current = ContentMin();
  // The target comes from the drag's starting points, not from the previous step, so rounding and
  // edge corrections don't build up.
  Vector2 delta = contentStartMin_ + pointerDelta - current;
  const Vector2 offset = CalculateOffset(delta);
  // This puts the content at the edge; the elastic case then gives back a reduced part of the
  // pull. In a 200-unit view, 100 past the edge shows about 43.
  delta += offset;
  if (movementType == MovementType::Elastic) {
    Bounds2 view, padded, raw;
    ComputeBounds(&view, &padded, &raw);
    if (offset.x != 0) delta.x -= rubberDelta(offset.x, view.size().x);
    if (offset.y != 0) delta.y -= rubberDelta(offset.y, view.size().y);
  }
  if (delta != Vector2{}) MoveContent(delta);
}

// Velocity is kept, so LateUpdate carries on with inertia or the elastic return.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine::ui
