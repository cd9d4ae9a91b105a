/*
 * Draws a text centred on its object's projected position, turning world-unit sizes into pixels
 * through the camera's scale at that depth. Text is laid out upright in the frame, and bounds
 * estimates its extent from the character count without measuring the font.
 */
#include "engine/render/text_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {
// A line's width is about this many times its font size per character, at most.
constexpr float kWidthPerChar = 0.7f;
}  // namespace

Bounds TextRenderer::bounds() const {
  const float h = size * std::fabs(transform()->lossyScale().y);
  // Empty text counts as one character, so the width does not collapse.
  const float w = h * kWidthPerChar * static_cast<float>(std::max<size_t>(1, text.size())) + 2 * outlineWidth;
  return Bounds(transform()->position(), {w, h + 2 * outlineWidth, 0});
}

void TextRenderer::Draw(Renderer& r, const CameraProjection& cam) {
  if (text.empty() || color.a <= 0) return;
  Vector2 at;
  float depth = 0;
  if (!cam.WorldToScreen(transform()->position(), at, depth)) return;
  if (!cam.orthographic() && depth < cam.nearPlane()) return;
  const float ppu = cam.PixelsPerUnit(depth);
  TextStyle style;
  style.font = font;
  style.size = static_cast<int>(std::lround(size * std::fabs(transform()->lossyScale().y) * ppu));
  // Text that rounds to less than one pixel is skipped.
  if (style.size < 1) return;
  style.style = fontStyle;
  style.alignment = TextAnchor::MiddleCenter;
  style.wrap = false;
  const float h = static_cast<float>(style.size) * 2;
  // Roomy on purpose: size 40 with 5 characters gives h = 80 and w = 280 + 80 = 360.
  const float w = h * kWidthPerChar * static_cast<float>(text.size()) + h;
  const Rect box{at.x - w / 2, at.y - h / 2, w, h};
  if (outlineColor.a > 0 && outlineWidth > 0) {
    // The diagonal offsets are scaled by about 1/√2, so all eight copies lie o pixels from the
    // centre.
    const float o = outlineWidth * ppu, d = o * 0.7071f;
    const Vector2 around[8] = {{o, 0}, {-o, 0}, {0, o}, {0, -o}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (Vector2 v : around) r.DrawText(text, {box.x + v.x, box.y + v.y, w, h}, style, outlineColor);
  }
  // Drawn last so the fill covers the outline copies.
  r.DrawText(text, box, style, color);
}

}  // namespace engine
