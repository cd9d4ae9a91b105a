#pragma once
// The root of a UI tree, drawn over the world as a screen overlay, and the groups and masks inside it.
//
// A canvas at the top of a tree covers the whole screen: its rectangle is the screen divided by the
// scale factor, which comes from the reference resolution (720x1280 in portrait, 1280x720 in landscape,
// unless set) and matchWidthOrHeight. The screen is the logical frame, so the factor is usually 1.
// Canvases draw in sortingOrder (higher on top; equal orders in the order they were enabled), each tree
// in hierarchy order: a later sibling draws over an earlier one and takes taps first.
// A canvas inside another one is an ordinary rectangle unless overrideSorting is set; then it draws
// (and takes taps) on its own at its sortingOrder.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public UiBehaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{0, 0};  // zero: 720x1280 in portrait, 1280x720 in landscape
  float matchWidthOrHeight = 0;       // 0 follows the width, 1 the height, between blends them
  float constantScaleFactor = 1;      // for ConstantPixelSize

  // Screen pixels per canvas unit, right now.
  float scaleFactor() const;
  bool isRootCanvas() const;

  // Runs the layout of every canvas now (layout groups, size fitters, positions), as a frame would.
  static void ForceUpdateCanvases();
  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- engine side ----
  Rect RootRect() const;
  Affine2 RootAffine() const;
  // Places a top canvas over the screen (writes its rectangle fields and transform).
  void Drive();
  uint64_t enableSequence() const { return enableSeq_; }

 private:
  uint64_t enableSeq_ = 0;
};

// Fades and switches off a whole subtree: alpha multiplies every graphic below; interactable false makes
// the selectables below non-interactable; blocksRaycasts false lets taps pass through the subtree.
class CanvasGroup : public UiBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void OnEnable() override;
  void OnDisable() override;
};

// Clips the drawing of its subtree to its rectangle, and its subtree takes no taps outside it (the
// viewport of a scroll view).
class RectMask2D : public UiBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Alpha and interactability of an object from the groups above it (itself included).
float GroupAlphaOf(const GameObject* go);
bool GroupsAllowInteraction(const GameObject* go);
bool GroupsBlockRaycasts(const GameObject* go);

}  // namespace engine::ui
