#pragma once
// Building blocks for scene builders: UI objects placed in reference pixels with a top-left origin, as the
// art's placement tables give them (x, y, width, height within the parent).
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace petnook::build {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};

// A screen-space canvas filling the screen.
engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
// An empty rectangle (a holder or panel without a picture).
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, Box box);
// A rectangle stretched over its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
engine::ui::Image* Image(engine::GameObject* parent, const std::string& name, const std::string& sprite, Box box);
// An image with its sprite's own size, its top-left corner at (x, y).
engine::ui::Image* ImageAt(engine::GameObject* parent, const std::string& name, const std::string& sprite, float x, float y);
// A 9-slice image: the corners (margins in sprite pixels, as the style guide lists them) keep their size.
engine::ui::Image* Sliced(engine::GameObject* parent, const std::string& name, const std::string& sprite, Box box,
                          float left, float right, float top, float bottom);
engine::ui::Image* ColorPanel(engine::GameObject* parent, const std::string& name, engine::Color color, Box box);
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, Box box,
                        int size, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                        bool bold = false);
// Marks a label for translation: its English text is the key (see assets/Languages). The label fits its
// text (in every language) between kSmallestText and its own size, unless it is fitted already, and keeps
// kTextRim clear of the rim of the picture it sits on (a 4 px outline and a little air).
engine::ui::Text* Translated(engine::ui::Text* label);
constexpr int kSmallestText = 14;
constexpr engine::Vector2 kTextRim{6, 4};
// Where a button's label goes: on its face (above the 12 px lip), clear of the rounded rim, so that a
// longer translation shrinks before it touches the outline.
constexpr Box FaceText(float buttonWidth, float buttonHeight) { return {18, 8, buttonWidth - 36, buttonHeight - 28}; }
// A button with a picture; the click runs `onClick`.
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite, Box box,
                           std::function<void()> onClick);
// A horizontal bar: the fill image is a child of the frame, filled from the left.
engine::ui::Image* Bar(engine::GameObject* parent, const std::string& name, const std::string& frameSprite,
                       const std::string& fillSprite, Box frame, Box fillInFrame);

// Colours of the art's palette used by labels.
constexpr engine::Color kInk = engine::Color::Hex(0x5A4232);
constexpr engine::Color kWhite = engine::Color::white();

}  // namespace petnook::build
