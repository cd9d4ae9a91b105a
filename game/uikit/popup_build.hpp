#pragma once
// Pieces of popups and panels made in code: the dim root, the frame with its ribbon, icon buttons, pictures
// that take no taps and rectangles placed about a centre; in reference pixels from the parent's top-left
// corner like the rest of the UI kit.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::build {

// A rectangle centred on (cx, cy) of its parent, turning about its own centre.
engine::GameObject* Centred(engine::GameObject* parent, const std::string& name, float cx, float cy, float w, float h);
// A rectangle centred on the parent's centre, offset by (x, y) with y up; for things placed around the wheel.
engine::GameObject* AroundCentre(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                 engine::Vector2 size);
// The popup's root: fills its parent over a dim backdrop that keeps taps from what lies behind.
engine::GameObject* PopupRoot(engine::Transform* parent, const std::string& name);
// The popup frame, its height set by the content, with an icon in the title ribbon.
engine::GameObject* PopupFrame(engine::GameObject* root, float top, float height, const std::string& ribbonIcon);
// A kit button with an icon centred on its face.
engine::ui::Button* IconButton(engine::GameObject* parent, const std::string& name, const std::string& buttonSprite,
                               const std::string& icon, Box box, std::function<void()> onClick = {});
// A picture that takes no taps.
engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite, Box box);

}  // namespace petnook::build
