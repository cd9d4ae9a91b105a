#pragma once
// The pieces the furnishing menu and the wardrobe share, in reference pixels: the bottom panel of category
// buttons, and the item browser (arrows, one display per list position with its name, level, lock and
// price tag, and the action button's spot).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook::shop_ui {

// Where the action button sits in the browser (the buy button, the use button, the worn tag).
constexpr build::Box kActionBox{392, 1110, 200, 92};

struct Browser {
  engine::GameObject* holder = nullptr;
  std::vector<engine::GameObject*> displays, locks;
  std::vector<engine::ui::Text*> names, prices, levels;
  std::vector<engine::ui::Image*> currencies;
};

// The browser under `parent`: the arrows call `previous` and `next`, the back button `back`.
Browser BuildBrowser(engine::GameObject* parent, const std::string& name, int positions,
                     const std::string& previousName, std::function<void()> previous, const std::string& nextName,
                     std::function<void()> next, const std::string& backName, std::function<void()> back);

// A green button at the action spot, with a translated caption.
engine::ui::Button* ActionButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                 std::function<void()> onClick);
// A caption (translated) over the action spot, for tags shown on or instead of a button.
engine::GameObject* ActionCaption(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                  const std::string& tagSprite = "");

// A category panel: the bottom panel with a title ribbon and a close button.
engine::GameObject* BuildPanel(engine::GameObject* parent, const std::string& name, const std::string& title,
                               const std::string& closeName, std::function<void()> close);
struct CategoryButton {
  engine::ui::Button* button = nullptr;
  engine::ui::Image* picture = nullptr;
  engine::GameObject* badge = nullptr;
};
// Button `index` of `count` on a panel: a picture, a caption (translated) and a new-items badge.
CategoryButton AddCategoryButton(engine::GameObject* panel, int index, int count, const std::string& name,
                                 const std::string& picture, const std::string& caption, const std::string& badgeName,
                                 std::function<void()> onClick);

// A badge with its count as its first child, hidden until it counts something.
engine::GameObject* Badge(engine::GameObject* parent, const std::string& name, build::Box box);

}  // namespace petnook::shop_ui
