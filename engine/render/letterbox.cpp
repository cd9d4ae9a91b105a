/*
 * Computes the scale and offsets that centre a logical frame in an output, and converts points
 * both ways, flipping y.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// A 1920x1080 frame in a 1920x1200 output gets scale 1 and offsetY 60.
Letterbox Letterbox::Fit(int outW, int outH, int logicalW, int logicalH) {
  Letterbox lb;
  lb.logicalWidth = std::max(1, logicalW);
  lb.logicalHeight = std::max(1, logicalH);
  // An empty output keeps scale 1, so OutputToLogical never divides by a zero scale from here.
  if (outW <= 0 || outH <= 0) return lb;
  lb.scale = std::min(static_cast<float>(outW) / lb.logicalWidth, static_cast<float>(outH) / lb.logicalHeight);
  // Whole output pixels for the bars keep the frame's edges sharp.
  lb.offsetX = std::floor((outW - lb.logicalWidth * lb.scale) / 2);
  lb.offsetY = std::floor((outH - lb.logicalHeight * lb.scale) / 2);
  return lb;
}

Vector2 Letterbox::OutputToLogical(Vector2 p) const {
  // In that example output y = 60, the frame's top edge, becomes logical 1080.
  return {(p.x - offsetX) / scale, logicalHeight - (p.y - offsetY) / scale};
}

Vector2 Letterbox::LogicalToOutput(Vector2 p) const {
  return {offsetX + p.x * scale, offsetY + (logicalHeight - p.y) * scale};
}

Vector2 Letterbox::Clamp(Vector2 p) const {
  return {std::clamp(p.x, 0.0f, static_cast<float>(logicalWidth)), std::clamp(p.y, 0.0f, static_cast<float>(logicalHeight))};
}

}  // namespace engine
