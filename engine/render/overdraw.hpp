#pragma once
// Engine-internal geometry for drawing fewer pixels: which parts of a picture are opaque, which show
// nothing, and what is left of a rectangle once a nearer opaque one hides part of it.
#include <cstdint>
#include <vector>

namespace engine::render_internal {

// [x0, x1) x [y0, y1); in texels for pictures, in output pixels for the frame.
struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  float area() const { return empty() ? 0.0f : (x1 - x0) * (y1 - y0); }
  // Inline: the frame's hidden-part and region tests call it for every piece.
  PixelRect Intersect(const PixelRect& o) const {
    return {x0 < o.x0 ? o.x0 : x0, y0 < o.y0 ? o.y0 : y0, o.x1 < x1 ? o.x1 : x1, o.y1 < y1 ? o.y1 : y1};
  }
};

// A part of a picture that shows something: opaque (every texel, and every texel filtering may mix in,
// fully opaque) or not.
struct CoverRect {
  PixelRect texels;
  bool opaque = false;
};

// The picture (RGBA, alpha in the top byte, top row first) as rectangles of kCoverTile-texel tiles: fully
// transparent tiles are left out, opaque and mixed ones merged into as few rectangles as rows and columns
// allow. Empty for pictures too small to be worth it (they are drawn whole).
constexpr int kCoverTile = 8;
std::vector<CoverRect> FindCover(const uint32_t* rgba, int width, int height);

// Appends the parts of `a` outside `b` (up to four rectangles; `a` itself when they don't meet).
void Subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out);

}  // namespace engine::render_internal
