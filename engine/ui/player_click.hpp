#pragma once
// Tapping UI the way a player would, for the scenario runner and tests: only what a player could see
// and reach can be clicked.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

// Queues a press and a release (engine::Input::Queue, screen pixels, bottom-left origin) at the centre
// of the object, so the next two frames click it through the event system. Fails, saying why in
// `whyNot`, when a player could not click it: it is missing, inactive in the hierarchy, not under an
// enabled canvas, has no enabled click handler (Button, Toggle, ...), is not interactable, is fully
// transparent (its graphic's or its canvas groups' alpha), its centre is off the screen, or another
// raycast target covers its centre (its own children, such as its label, don't count).
bool ClickAsPlayer(GameObject* buttonObject, std::string* whyNot = nullptr);

// The centre of a UI object's rectangle in screen pixels (bottom-left origin), laid out as of now;
// for an object without a rectangle transform, its position's x and y.
Vector2 ScreenCenterOf(GameObject* go);

}  // namespace engine::ui
