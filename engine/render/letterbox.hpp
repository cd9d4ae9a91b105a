#pragma once
// Fitting the logical frame into an output of another size: uniform scale, centred, bars on two sides.
#include "engine/core/math.hpp"

namespace engine {

struct Letterbox {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // top-left corner of the frame in output pixels (y down)
  int logicalWidth = 0, logicalHeight = 0;

  static Letterbox Fit(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight);
  // Output pixel (top-left origin, y down, as windows report the mouse) -> logical frame pixel (bottom-left
  // origin, y up). Points in the bars land outside 0..size; Clamp keeps them on the frame's edge.
  Vector2 OutputToLogical(Vector2 outputPixel) const;
  Vector2 LogicalToOutput(Vector2 logicalPixel) const;
  Vector2 Clamp(Vector2 logical) const;
  // The frame's area in output pixels (top-left origin).
  Rect frameRect() const { return {offsetX, offsetY, logicalWidth * scale, logicalHeight * scale}; }
};

}  // namespace engine
