#pragma once
// Engine side: the per-frame pass over every canvas. It runs the layout (size fitters, layout groups,
// anchors to local positions) and collects the visible elements with their screen maps, in drawing
// order. Hit testing and drawing both read the collected frame, so what takes a tap is what is drawn on top.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/affine2.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

struct UiNode {
  RectTransform* rt = nullptr;
  Graphic* graphic = nullptr;  // its enabled graphic, if any
  Affine2 toScreen{};
  Rect rect{};
  float alpha = 1;             // canvas groups above
  bool blocksRaycasts = true;  // canvas groups above
  bool clipped = false;        // a mask above clips it to `clip` (screen pixels)
  Rect clip{};
  int end = 0;                 // one past the last node of this subtree
};

struct CanvasBatch {
  Canvas* canvas = nullptr;
  std::vector<UiNode> nodes;  // hierarchy order: parents before children, earlier siblings first
};

class UiFrame {
 public:
  // Lays out and collects every canvas now.
  static void Build();
  // Bottom canvas first.
  static const std::vector<CanvasBatch*>& batches();
  // The topmost raycast target at this screen point in the last build (null if none). The build holds
  // plain pointers: query it in the same frame phase as the Build (EventSystem::RaycastAt does both).
  static GameObject* Raycast(Vector2 screen);
  // Every raycast target at the point, topmost first.
  static std::vector<GameObject*> RaycastAll(Vector2 screen);
  // Draws the last build.
  static void Draw(Renderer& r);
  // Lays out one subtree (size fitters and layout groups) without collecting it.
  static void LayoutSubtree(RectTransform* rt);
  static void Reset();
};

// Rebuilds the layout of this subtree now (its content sizes and the positions of its children).
struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform* rt) { UiFrame::LayoutSubtree(rt); }
};

}  // namespace engine::ui
