#pragma once
// Automatic layout: rows and columns of children, per-child size wishes, and rectangles that take the
// size of their content. The UI pass applies them every frame before anything is drawn or hit; call
// LayoutRebuilder::ForceRebuildLayoutImmediate (ui_frame.hpp) to apply them at once.
//
// Positions along an axis follow the usual layout convention: x from the left edge, y from the top edge.
#include <vector>

#include "engine/render/font.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Size wishes of one child of a layout group; -1 leaves a value to the child's graphic or content.
class LayoutElement : public UiBehaviour {
 public:
  bool ignoreLayout = false;  // the group leaves this child where it is
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;  // share of the space left over

  void OnEnable() override;
  void OnDisable() override;
};

class LayoutGroup : public UiBehaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // ---- engine side ----
  // Places the children inside `self` (whose rectangle is `rect`).
  virtual void Arrange(RectTransform* self, const Rect& rect) = 0;
  virtual float MinSize(RectTransform* self, int axis) const = 0;
  virtual float PreferredSize(RectTransform* self, int axis) const = 0;
  // Active children that take part (not ignoring layout), in sibling order.
  static std::vector<RectTransform*> LayoutChildren(const RectTransform* self);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Offset from the start edge (left or top) that aligns content of this size in `rect`.
  float StartOffset(const Rect& rect, int axis, float contentSize) const;
  float AlignmentOnAxis(int axis) const;
  // Places a child `pos` from the start edge of the axis, with this size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart.
// childControlWidth/Height: the group sets the children's sizes (from their min/preferred/flexible
// wishes) instead of keeping their own. childForceExpandWidth/Height: children share the space left over
// (their slots widen; controlled children grow into them).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  void Arrange(RectTransform* self, const Rect& rect) override;
  float MinSize(RectTransform* self, int axis) const override;
  float PreferredSize(RectTransform* self, int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes { float min, preferred, flexible; };
  ChildSizes SizesOf(RectTransform* child, int axis) const;
  float Total(RectTransform* self, int axis, bool preferred) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to its content: its layout group's total, or its graphic's (a label's text).
class ContentSizeFitter : public UiBehaviour {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void OnEnable() override;
  void OnDisable() override;
  // ---- engine side ----
  void Apply(RectTransform* self) const;
};

// What layout groups read from a child: axis 0 is the width, 1 the height.
namespace LayoutUtility {
float GetMinSize(const RectTransform* rt, int axis);
float GetPreferredSize(const RectTransform* rt, int axis);  // never below the min size
float GetFlexibleSize(const RectTransform* rt, int axis);
}  // namespace LayoutUtility

}  // namespace engine::ui
