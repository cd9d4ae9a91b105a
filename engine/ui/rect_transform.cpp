/*
 * Computes where UI rectangles lie and how their local space maps to screen pixels. Sizes and maps
 * are worked out on demand by climbing the parents until a root canvas, or a rectangle without a
 * parent rectangle, ends the recursion. The anchor fields and the base localPosition describe one
 * placement, and written_ remembers the last synced value. When localPosition differs from it, the
 * outside write wins over anchoredPosition.
 */
#include "engine/ui/rect_transform.hpp"

#include <vector>

#include "engine/ui/canvas.hpp"

namespace engine::ui {

namespace {
Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition - mul(sizeDelta, pivot); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + mul(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y}); }

// Moves one corner and keeps the opposite one still. With sizeDelta 100, pivot 0.5 and position 0,
// changing the offset from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += mul(d, Vector2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += mul(d, pivot);
}

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

// Anchors spanning half of a 200-unit parent plus a sizeDelta of 20 give 120; a pivot of 0.25 then
// puts the left edge at -30.
Rect RectTransform::RectIn(Vector2 parentSize) const {
  Vector2 s{(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
  if (parts_.rootCanvas) return parts_.rootCanvas->RootRect();
  RectTransform* p = parentRect();
  // Without a parent rectangle the anchor span is zero, so sizeDelta alone is the size.
  return RectIn(p ? p->rect().size() : Vector2{});
}

// For a parent running from -100 to 100, anchors 0 and 1 with pivot 0.25 give a reference x of
// -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  float x0 = pr.x + anchorMin.x * pr.width, x1 = pr.x + anchorMax.x * pr.width;
  float y0 = pr.y + anchorMin.y * pr.height, y1 = pr.y + anchorMax.y * pr.height;
  return {x0 + (x1 - x0) * pivot.x, y0 + (y1 - y0) * pivot.y};
}

// Predicts the position SyncLocalPosition would write without changing any field, so queries
// between syncs already see pending changes.
Vector2 RectTransform::EffectiveLocalPosition(const Rect& pr) const {
  Vector2 cur{localPosition.x, localPosition.y};
  if (cur != written_) return cur;
  return AnchorReference(pr) + anchoredPosition;
}

void RectTransform::SyncLocalPosition(const Rect& pr) {
  Vector2 ref = AnchorReference(pr);
  Vector2 cur{localPosition.x, localPosition.y};
  // Must run before localPosition is rewritten below, or the outside write would be lost.
  if (cur != written_) anchoredPosition = cur - ref;
  Vector2 lp = ref + anchoredPosition;
  localPosition.x = lp.x;
  localPosition.y = lp.y;
  written_ = lp;
}

Affine2 RectTransform::LocalAffine(Vector2 lp) const {
  if (localRotation == Quaternion::identity()) return {localScale.x, 0, 0, localScale.y, lp.x, lp.y};
  // Only x and y of the rotated axes are kept, so a rotation out of the screen plane shows as
  // foreshortening.
  Vector3 ex = localRotation * Vector3{localScale.x, 0, 0};
  Vector3 ey = localRotation * Vector3{0, localScale.y, 0};
  return {ex.x, ex.y, ey.x, ey.y, lp.x, lp.y};
}

Affine2 AffineOfTransform(const Transform* t) {
  // Subtracting the mapped origin from the mapped unit points leaves the axes free of translation.
  Vector3 o = t->TransformPoint({0, 0, 0});
  Vector3 ex = t->TransformPoint({1, 0, 0});
  Vector3 ey = t->TransformPoint({0, 1, 0});
  return {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
}

Affine2 RectTransform::localToScreen() const {
  if (parts_.rootCanvas) return parts_.rootCanvas->RootAffine();
  if (RectTransform* p = parentRect()) return p->localToScreen() * LocalAffine(EffectiveLocalPosition(p->rect()));
  Affine2 local = LocalAffine(EffectiveLocalPosition({}));
  return parent() ? AffineOfTransform(parent()) * local : local;
}

void RectTransform::GetWorldCorners(Vector2 c[4]) const {
  Affine2 m = localToScreen();
  Rect r = rect();
  c[0] = m.Apply({r.x, r.y});
  c[1] = m.Apply({r.x, r.yMax()});
  c[2] = m.Apply({r.xMax(), r.yMax()});
  c[3] = m.Apply({r.xMax(), r.y});
}

Rect RectTransform::screenRect() const { return BoundsOf(localToScreen(), rect()); }

Vector2 RectTransform::screenCenter() const { return localToScreen().Apply(rect().center()); }

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2* local) const {
  Affine2 inv;
  if (!TryInvert(localToScreen(), &inv)) return false;
  *local = inv.Apply(screen);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 p;
  // Testing in local space keeps the answer exact for rotated rectangles, where screenRect is only
  // a bounding box.
  return ScreenPointToLocalPoint(screen, &p) && rect().Contains(p);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  RectTransform* p = parentRect();
  Vector2 ps = p ? p->rect().size() : Vector2{};
  int i = static_cast<int>(axis);
  // The anchors already contribute this much: stretched across a 400-unit parent, a wanted size of
  // 300 stores a sizeDelta of -100.
  float span = i == 0 ? (anchorMax.x - anchorMin.x) * ps.x : (anchorMax.y - anchorMin.y) * ps.y;
  (i == 0 ? sizeDelta.x : sizeDelta.y) = size - span;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool fromMax = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromMax ? 1.0f : 0.0f;
  float& aMin = horizontal ? anchorMin.x : anchorMin.y;
  float& aMax = horizontal ? anchorMax.x : anchorMax.y;
  float& sd = horizontal ? sizeDelta.x : sizeDelta.y;
  float& ap = horizontal ? anchoredPosition.x : anchoredPosition.y;
  float pv = horizontal ? pivot.x : pivot.y;
  aMin = aMax = anchor;
  sd = size;
  // The pivot is measured from the chosen edge: Right with inset 10, size 50 and pivot 0.5 gives
  // -35, so the rectangle spans -60 to -10.
  ap = fromMax ? -inset - size * (1 - pv) : inset + size * pv;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsetMin({left, bottom});
  // Right and top are negated because offsetMax points outward while insets point inward.
  SetOffsetMax({-right, -top});
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  anchoredPosition = position;
  sizeDelta = size;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Keeps overwriting the result on the way up, so the outermost canvas wins over nested ones.
  for (const Transform* t = this; t; t = t->parent())
    if (auto* rt = Of(t); rt && rt->parts_.canvas) found = rt->parts_.canvas;
  return found;
}

void RectTransform::ForceUpdateRectTransforms() {
  std::vector<RectTransform*> chain;
  for (RectTransform* t = this; t; t = t->parentRect()) chain.push_back(t);
  // The chain was gathered from child to ancestor; walking it backwards updates each parent before
  // its children.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    RectTransform* t = *it;
    if (t->parts_.rootCanvas) {
      t->parts_.rootCanvas->Drive();
    } else {
      RectTransform* p = t->parentRect();
      t->SyncLocalPosition(p ? p->rect() : Rect{});
    }
  }
}

}  // namespace engine::ui
