#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, keeps moving a little
// after a flick (inertia), springs back or stops at the edges, and is clipped to the viewport.
//
// normalizedPosition: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right; so a vertical
// list at 1 shows its top. The viewport gets a RectMask2D if it has none. Drags start on raycast targets
// inside the view: give the viewport an Image (transparent is fine) so that empty parts take drags too.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

enum class MovementType {
  Unrestricted,  // no edges
  Elastic,       // may be pulled past the edges, springs back
  Clamped,       // stops at the edges
};

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectRef content;
  RectRef viewport;  // empty: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  UiEvent<Vector2> onValueChanged;
  Vector2 velocity{};               // viewport units per second

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  RectTransform* viewRect() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  struct Bounds2 { Vector2 min, max; Vector2 size() const { return max - min; } };
  // Content and view in the viewport's local space; content no smaller than the view (padded by its pivot).
  bool ComputeBounds(Bounds2* view, Bounds2* contentPadded, Bounds2* contentRaw) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalized(int axis, float v);
  // How far content moved by `delta` would have to move back to sit within the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void MoveContent(Vector2 viewDelta);
  Vector2 ContentMin() const;
  void EnsureMask();
  void LinkScrollbars();
  void UpdateScrollbars();

  bool dragging_ = false;
  Vector2 pointerStart_{};       // in the viewport's space
  Vector2 contentStartMin_{};    // content's min corner in the viewport's space at the drag start
  Vector2 prevContentMin_{};
  bool havePrev_ = false;
  Ref<Scrollbar> linkedH_, linkedV_;
  UiEvent<float>::ListenerId linkH_ = 0, linkV_ = 0;
};

}  // namespace engine::ui
