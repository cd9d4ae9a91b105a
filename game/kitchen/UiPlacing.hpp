#pragma once
// Placing UI rectangles by screen points, and the world point under one: the food and the mouth are UI
// (their positions are in screen pixels) while the pet lives in the main camera's world.
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook::kitchen_ui {

// Moves a rectangle (through its anchored position) so that its pivot travels `screenDelta` pixels.
void MoveOnScreen(engine::ui::RectTransform* rt, engine::Vector2 screenDelta);
// Where the rectangle's pivot is on the screen, from its fields as they are now.
engine::Vector2 PivotOnScreen(const engine::ui::RectTransform* rt);
// Puts the rectangle's pivot on a screen point.
void PlaceOnScreen(engine::ui::RectTransform* rt, engine::Vector2 screen);
// The main camera's world point under the rectangle's centre.
engine::Vector3 WorldPointOf(const engine::ui::RectTransform* rt);

}  // namespace petnook::kitchen_ui
