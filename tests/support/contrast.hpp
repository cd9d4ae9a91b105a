#pragma once
// How well a player can read what is drawn over something else: the contrast ratio of two colours as the
// web's accessibility guidelines define it (1 for the same colour, 21 for black on white; 4.5 is their least
// for normal text), and the same measured in drawn frames, for a label over its button or a picture over its
// tile.
#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace testing_support {

inline double RelativeLuminance(engine::Color c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double ContrastRatio(engine::Color a, engine::Color b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two frames of the same screen, one with a thing drawn and one without it: inside `screenRect` (screen
// pixels, bottom-left origin, as RectTransform::screenRect gives) the contrast of its most distinct pixel
// against what lies under it there. A label's fully covered stroke gives its ink against the face; an
// outline gives the outline against the tile. 1 where the thing drew nothing.
inline double DrawnContrast(const engine::Picture& with, const engine::Picture& without, engine::Rect screenRect) {
  const int x0 = std::max(0, static_cast<int>(std::floor(screenRect.xMin())));
  const int y0 = std::max(0, static_cast<int>(std::floor(screenRect.yMin())));
  const int x1 = std::min({with.width, without.width, static_cast<int>(std::ceil(screenRect.xMax()))});
  const int y1 = std::min({with.height, without.height, static_cast<int>(std::ceil(screenRect.yMax()))});
  double best = 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) best = std::max(best, ContrastRatio(with.GetPixel(x, y), without.GetPixel(x, y)));
  return best;
}

}  // namespace testing_support
