/*
 * Registers a getter and a setter under the key "sprite", through which the animation module
 * reaches an object's SpriteRenderer colour.
 */
#include "game/core/pet/PetTintBinding.hpp"

#include "engine/anim/color_binding.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook::pet {

void RegisterSpriteTintBinding() {
  engine::anim::SetColorBinding(
      "sprite",
      [](engine::GameObject& go, engine::Color& out) {
        auto* r = go.GetComponent<engine::SpriteRenderer>();
        // Without a renderer there is no colour to report, and `out` stays untouched.
        if (!r) return false;
        out = r->color;
        return true;
      },
      [](engine::GameObject& go, const engine::Color& c) {
        if (auto* r = go.GetComponent<engine::SpriteRenderer>()) r->color = c;
      });
}

}  // namespace petnook::pet
