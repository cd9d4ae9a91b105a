#pragma once
// The kitchen's screens: the shelf of plates over the kitchen, the food shop behind the fridge and the
// meal mixer, wired to the food shop on the kitchen menu. The catalogue comes from assets/Food.json.
#include "engine/core/game_object.hpp"
#include "game/uikit/ui_build.hpp"

namespace petnook {
class KitchenShopScript;
class LevelManagerScript;

namespace kitchen_scene {

// Builds everything; the kitchen menu must exist. Call it before the exit menu is built: the exit menu
// draws over the shelf.
void BuildKitchen(engine::GameObject* canvas, LevelManagerScript& l);

// ---- the parts (kitchen_shelf.cpp, kitchen_shop.cpp, kitchen_mixer.cpp) ----
void BuildShelf(engine::GameObject* canvas, KitchenShopScript& shop, LevelManagerScript& l);
void BuildShop(engine::GameObject* canvas, KitchenShopScript& shop);
void BuildMixer(engine::GameObject* canvas, KitchenShopScript& shop, LevelManagerScript& l);

// An image placed by its box (top-left origin) whose pivot is its centre, so it scales and flies about it.
engine::ui::Image* CentredImage(engine::GameObject* parent, const std::string& name, const std::string& sprite, build::Box box);
// A label on a button that does not take the button's taps.
engine::ui::Text* ButtonLabel(engine::GameObject* button, const std::string& text, build::Box box, int size,
                              bool translated = true);

}  // namespace kitchen_scene
}  // namespace petnook
