/*
 * Registers under "ui-graphic" how a color is read from and written to an object's Graphic;
 * without a Graphic the reader returns false and the writer does nothing.
 */
#include "game/tutorial/UiTintBinding.hpp"

#include "engine/anim/color_binding.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace petnook::tutorial {

void RegisterUiTintBinding() {
  engine::anim::SetColorBinding(
      "ui-graphic",
      [](engine::GameObject& go, engine::Color& out) {
        auto* g = go.GetComponent<engine::ui::Graphic>();
        if (!g) return false;
        out = g->color;
        return true;
      },
      [](engine::GameObject& go, const engine::Color& c) {
        if (auto* g = go.GetComponent<engine::ui::Graphic>()) g->color = c;
      });
}

}  // namespace petnook::tutorial
