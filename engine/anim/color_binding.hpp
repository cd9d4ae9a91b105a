#pragma once
// How clips tint a part without knowing what draws it. A drawing module registers a getter and a setter
// for the colour it owns (the sprite renderer's colour, a UI image's colour); when an Animator binds a
// part that a clip tints, it asks each binding in registration order and keeps the first whose getter
// answers for that object. The getter also supplies the part's rest colour.
//
//   engine::anim::SetColorBinding(
//       [](engine::GameObject& go, engine::Color& out) {
//         auto* r = go.GetComponent<engine::SpriteRenderer>();
//         if (!r) return false;
//         out = r->color;
//         return true;
//       },
//       [](engine::GameObject& go, const engine::Color& c) {
//         if (auto* r = go.GetComponent<engine::SpriteRenderer>()) r->color = c;
//       });
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace engine::anim {

using ColorGetter = std::function<bool(GameObject& part, Color& out)>;
using ColorSetter = std::function<void(GameObject& part, const Color& color)>;

struct ColorBinding {
  std::string kind;
  ColorGetter get;
  ColorSetter set;
};

// The binding of kind "default"; registering a kind again replaces it in place.
void SetColorBinding(ColorGetter get, ColorSetter set);
void SetColorBinding(std::string_view kind, ColorGetter get, ColorSetter set);
void RemoveColorBinding(std::string_view kind);
// The first binding whose getter answers for `part`, with the colour it read; null when none does.
std::shared_ptr<const ColorBinding> FindColorBinding(GameObject& part, Color& restColor);

}  // namespace engine::anim
