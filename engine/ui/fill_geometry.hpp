#pragma once
// The part of an image that a fill amount shows, as triangles in the unit square (0..1 on both axes,
// origin bottom left). Drawing maps them onto the image's rectangle and its sprite.
#include <vector>

#include "engine/core/math.hpp"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values per method, as designers set them.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Three points per triangle. Horizontal and vertical fills grow from the origin edge; a radial fill
// sweeps from the origin edge's middle around the centre, clockwise or not, amount x 360 degrees.
// Amounts are clamped to 0..1; 0 gives no triangles.
std::vector<Vector2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount);

// The filled part of a horizontal or vertical fill as a rectangle in the unit square.
Rect LinearFillRect(FillMethod method, int origin, float amount);

}  // namespace engine::ui
