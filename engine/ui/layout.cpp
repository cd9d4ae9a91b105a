/*
 * Measures UI rectangles and places the children of layout groups. Enabled components register in
 * their object's UiParts, and LayoutUtility answers size queries from there: an explicit
 * LayoutElement value first, then a nested group, then, for preferred sizes, the graphic. Groups
 * measure the children they control through LayoutUtility again, so sizes come up the tree by
 * recursion, while Arrange and Apply write results down. Axis 0 is horizontal and 1 vertical
 * throughout, and a negative element value means unset.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

void LayoutElement::OnEnable() { ClaimSlot(&UiParts::layoutElement, this); }
void LayoutElement::OnDisable() { ReleaseSlot(&UiParts::layoutElement, this); }
void LayoutGroup::OnEnable() { ClaimSlot(&UiParts::layoutGroup, this); }
void LayoutGroup::OnDisable() { ReleaseSlot(&UiParts::layoutGroup, this); }
void ContentSizeFitter::OnEnable() { ClaimSlot(&UiParts::fitter, this); }
void ContentSizeFitter::OnDisable() { ReleaseSlot(&UiParts::fitter, this); }

namespace {
float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// The member pointers let one helper serve minimum, preferred and flexible sizes; a missing
// element reads as -1, the same as unset.
float elementValue(const LayoutElement* e, int axis, float LayoutElement::*w, float LayoutElement::*h) {
  return e ? (axis == 0 ? e->*w : e->*h) : -1.0f;
}
}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform* rt, int axis) {
  const UiParts& p = rt->parts();
  float v = elementValue(p.layoutElement, axis, &LayoutElement::minWidth, &LayoutElement::minHeight);
  // Zero counts as set and ends the search, so an element can force a minimum of 0 on a group.
  if (v >= 0) return v;
  if (p.layoutGroup) return p.layoutGroup->MinSize(const_cast<RectTransform*>(rt), axis);
  return 0;
}

float GetPreferredSize(const RectTransform* rt, int axis) {
  const UiParts& p = rt->parts();
  float v = elementValue(p.layoutElement, axis, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight);
  if (v < 0) {
    if (p.layoutGroup) v = p.layoutGroup->PreferredSize(const_cast<RectTransform*>(rt), axis);
    else if (p.graphic) v = axisOf(p.graphic->PreferredSize(), axis);
    else v = 0;
  }
  // Preferred never falls below the minimum: 40 preferred with a minimum of 60 gives 60. Arrange
  // relies on this when it blends between the two.
  return std::max(v, GetMinSize(rt, axis));
}

float GetFlexibleSize(const RectTransform* rt, int axis) {
  float v = elementValue(rt->parts().layoutElement, axis, &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight);
  // Only a LayoutElement makes a child flexible; a nested group's own flexible children do not
  // count here.
  return std::max(v, 0.0f);
}

}  // namespace LayoutUtility

std::vector<RectTransform*> LayoutGroup::LayoutChildren(const RectTransform* self) {
  std::vector<RectTransform*> out;
  out.reserve(static_cast<size_t>(self->childCount()));
  for (int i = 0; i < self->childCount(); ++i) {
    RectTransform* c = RectTransform::Of(self->GetChild(i));
    // Looks at the child's own flag, so a group under an inactive parent still measures its
    // children.
    if (!c || !c->gameObject()->activeSelf()) continue;
    if (c->parts().layoutElement && c->parts().layoutElement->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Alignment counts row by row through a 3 x 3 grid: 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3
  // = 1, so 0.5 (middle).
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(const Rect& rect, int axis, float contentSize) const {
  const float required = contentSize + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axis == 0 ? rect.width : rect.height;
  // Width 300, padding 10 on each side and content 100 leave 180 spare; centred, the start is 10 +
  // 90 = 100. Content that is too large makes the spare space negative, and it then spills over by
  // the same proportion.
  return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  // Vertical positions are distances down from the top edge, although rectangles have y pointing
  // up.
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
  child->DropOutsideLocalPositionWrite();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes s{};
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child the group does not control keeps its current size, which serves as both minimum and
    // preferred, so it never shrinks.
    s.min = s.preferred = axisOf(child->rect().size(), axis);
    s.flexible = 0;
  }
  // Force expand gives even a child without a LayoutElement a share of the spare space; larger
  // flexible values stand.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::Total(RectTransform* self, int axis, bool preferred) const {
  const int mainAxis = vertical_ ? 1 : 0;
  const auto children = LayoutChildren(self);
  float total = 0;
  for (RectTransform* c : children) {
    ChildSizes s = SizesOf(c, axis);
    float v = preferred ? s.preferred : s.min;
    // Sizes add up along the group's direction; across it the largest child decides.
    total = axis == mainAxis ? total + v : std::max(total, v);
  }
  // Three children of 50 with spacing 10 and padding 5 on both sides: 150 + 20 + 10 = 180.
  if (axis == mainAxis && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

float HorizontalOrVerticalLayoutGroup::MinSize(RectTransform* self, int axis) const { return Total(self, axis, false); }
float HorizontalOrVerticalLayoutGroup::PreferredSize(RectTransform* self, int axis) const { return Total(self, axis, true); }

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform* self, const Rect& rect) {
  auto children = LayoutChildren(self);
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const int mainAxis = vertical_ ? 1 : 0, crossAxis = 1 - mainAxis;

  // Sizes on both axes are read before any child is moved (moving collapses their anchors).
  std::vector<ChildSizes> mainSizes, crossSizes;
  for (RectTransform* c : children) {
    mainSizes.push_back(SizesOf(c, mainAxis));
    crossSizes.push_back(SizesOf(c, crossAxis));
  }

  // Across: each child in the inner height (width), aligned.
  const float crossSpace = axisOf(rect.size(), crossAxis);
  const float crossInner = crossSpace - (crossAxis == 0 ? padding.horizontal() : padding.vertical());
  const bool crossControl = crossAxis == 0 ? childControlWidth : childControlHeight;
  for (size_t i = 0; i < children.size(); ++i) {
    const ChildSizes& s = crossSizes[i];
    // With 100 across, 80 inside the padding and 50 preferred, a rigid child gets 50 and a
    // flexible one 80. A minimum of 90 wins over both and overflows the padding.
    const float required = std::max(s.min, std::min(crossInner, s.flexible > 0 ? crossSpace : s.preferred));
    const float start = StartOffset(rect, crossAxis, required);
    if (crossControl) {
      SetChildAlongAxis(children[i], crossAxis, start, required);
    } else {
      const float own = s.preferred;
      // The child keeps its own size and is aligned inside the slot it was given.
      SetChildAlongAxis(children[i], crossAxis, start + (required - own) * AlignmentOnAxis(crossAxis), own);
    }
  }

  // Along: one after the other; space left over goes to flexible children, or aligns the whole run.
  const float space = axisOf(rect.size(), mainAxis);
  const float padStart = mainAxis == 0 ? padding.left : padding.top;
  const float pads = mainAxis == 0 ? padding.horizontal() : padding.vertical();
  float totalMin = pads, totalPreferred = pads, totalFlexible = 0;
  for (auto& s : mainSizes) {
    totalMin += s.min;
    totalPreferred += s.preferred;
    totalFlexible += s.flexible;
  }
  // The early return on an empty list keeps this unsigned subtraction from wrapping.
  const float spacings = spacing * static_cast<float>(children.size() - 1);
  totalMin += spacings;
  totalPreferred += spacings;

  float pos = padStart;
  float flexibleShare = 0;
  float minToPreferred = 1;  // between each child's min and preferred size when space is short
  if (space < totalPreferred) {
    // With space 200, total minimum 100 and total preferred 300 this is 0.5, so a child of 20 to
    // 60 gets 40. Below the total minimum it stops at 0, and the run overflows. Equal totals skip
    // the division by zero.
    minToPreferred = totalPreferred > totalMin ? Mathf::Clamp01((space - totalMin) / (totalPreferred - totalMin)) : 1;
  } else if (totalFlexible > 0) {
    // With 60 left over and flexible values 1 and 2, the share is 20, and the children gain 20 and
    // 40.
    flexibleShare = (space - totalPreferred) / totalFlexible;
  } else {
    // The padding is taken off because StartOffset adds it again.
    pos = StartOffset(rect, mainAxis, totalPreferred - pads);
  }
  const bool mainControl = mainAxis == 0 ? childControlWidth : childControlHeight;
  for (size_t i = 0; i < children.size(); ++i) {
    const ChildSizes& s = mainSizes[i];
    // At most one part is at work: when space is short the share is 0, and otherwise the blend is
    // 1, giving the full preferred size.
    const float slot = Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare;
    if (mainControl) {
      SetChildAlongAxis(children[i], mainAxis, pos, slot);
    } else {
      const float own = s.preferred;
      SetChildAlongAxis(children[i], mainAxis, pos + (slot - own) * AlignmentOnAxis(mainAxis), own);
    }
    // Advances by the slot, not the child's own size, so an expanded child of fixed size keeps the
    // room around it.
    pos += slot + spacing;
  }
}

void ContentSizeFitter::Apply(RectTransform* self) const {
  // Width is applied before height is measured, so a height that depends on the width sees the new
  // one.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(self, axis) : LayoutUtility::GetPreferredSize(self, axis);
    self->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
  }
}

}  // namespace engine::ui
