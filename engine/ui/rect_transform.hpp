#pragma once
// The transform of UI objects: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle) give a reference area; sizeDelta is how much bigger
// the rectangle is than that area, and anchoredPosition is where the pivot sits from the anchor point
// (the anchor area's point at the pivot's fraction). With both anchors at one point, sizeDelta is simply
// the size. Units are canvas units: pixels divided by the canvas's scale factor (1 for the usual screen).
//
// The base transform's localPosition (x, y) follows the anchors: the UI's per-frame pass (or any
// ForceUpdateRectTransforms) writes it. Writing localPosition or position yourself also works: the next
// pass takes the written value as the new anchored position, so tweens on either keep working.
// Rectangle queries (rect, GetWorldCorners, screenRect, ...) are always computed from the current fields.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/affine2.hpp"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class RectMask2D;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// The UI components an object carries, kept up to date by the components themselves (set while they are
// enabled) so that the per-frame passes never search component lists.
struct UiParts {
  Canvas* canvas = nullptr;
  Canvas* rootCanvas = nullptr;  // set when this rectangle is driven by the screen (a canvas at the top)
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  ContentSizeFitter* fitter = nullptr;
  RectMask2D* mask = nullptr;
};

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) {}

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  // Corners relative to the anchor corners: offsetMin from the lower-left one, offsetMax from the upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local units with the pivot at (0, 0).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Collapses the anchors on one parent edge and places the rectangle `inset` from it with this size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors on the parent's corners with these insets from its edges (a stretched panel).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Anchors and pivot at one point of the parent (0..1), at `position` from it, with this size.
  void Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size);

  // The map from this rectangle's local space to screen pixels (bottom-left origin).
  Affine2 localToScreen() const;
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
  void GetWorldCorners(Vector2 corners[4]) const;
  // Screen-space bounds of the rectangle (exact unless rotated).
  Rect screenRect() const;
  Vector2 screenCenter() const;
  // Screen point to this rectangle's local space; false when the rectangle is squashed to nothing.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2* local) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  RectTransform* parentRect() const;
  // The canvas at the top of this tree, or null.
  Canvas* rootCanvas() const;

  // Writes localPosition from the anchors now, for this rectangle and the ones above it.
  void ForceUpdateRectTransforms();

  static RectTransform* Of(const Transform* t) { return dynamic_cast<RectTransform*>(const_cast<Transform*>(t)); }
  static RectTransform* Of(const GameObject* go) { return go ? Of(go->transform()) : nullptr; }

  // ---- engine side ----
  UiParts& parts() { return parts_; }
  const UiParts& parts() const { return parts_; }
  // The anchor reference point in the parent's local space.
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(Vector2 parentSize) const;
  // Takes a localPosition written from outside as the new anchored position, then writes localPosition.
  void SyncLocalPosition(const Rect& parentRect);
  // Layout groups own their children's placement: a localPosition written from outside is dropped.
  void DropOutsideLocalPositionWrite() { written_ = {localPosition.x, localPosition.y}; }
  Affine2 LocalAffine(Vector2 localPos) const;
  Vector2 EffectiveLocalPosition(const Rect& parentRect) const;
  void MarkWritten() { written_ = {localPosition.x, localPosition.y}; }

 private:
  UiParts parts_;
  Vector2 written_{};  // the localPosition (x, y) the UI wrote last
};

// Null-safe reference to a rectangle of another object; empty once that object is freed.
class RectRef {
 public:
  RectRef() = default;
  RectRef(RectTransform* rt) : go_(rt ? rt->gameObject() : nullptr) {}  // NOLINT: implicit like a pointer
  RectTransform* get() const { return go_ ? RectTransform::Of(go_.get()) : nullptr; }
  RectTransform* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const RectTransform* p) const { return get() == p; }

 private:
  Ref<GameObject> go_;
};

// Samples a plain transform as a 2D map (x, y only).
Affine2 AffineOfTransform(const Transform* t);

}  // namespace engine::ui
