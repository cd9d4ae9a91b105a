#pragma once
// Short ways for scene builders to create the usual UI objects. Each creates a named object with a
// rectangle transform under `parent` (anchored at its centre, 100x100 unless said otherwise) and returns
// its main component; reach the rectangle with ->rectTransform().
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

// A plain UI object.
RectTransform* CreateUiObject(std::string name, Transform* parent);
// A screen overlay canvas at the root of the scene being built (or the active scene).
Canvas* CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);
Image* CreateImage(std::string name, Transform* parent, SpritePtr sprite = nullptr, Color color = Color::white());
Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize = 32,
                 TextAnchor alignment = TextAnchor::MiddleCenter);
// An image with a button; with a label, a stretched child "Text" carries it.
Button* CreateButton(std::string name, Transform* parent, SpritePtr sprite = nullptr, std::string label = {},
                     int fontSize = 32);

}  // namespace engine::ui
