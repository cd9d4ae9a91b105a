#pragma once
// Text drawn in the world at its object (a number on a block), facing the screen: centred on the object's
// position, `size` world units high at scale 1 (it follows the object's vertical scale), in one line, with
// an optional outline of `outlineWidth` world units around the letters.
#include <memory>
#include <string>

#include "engine/render/font.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

class TextRenderer : public WorldRenderer {
 public:
  std::string text;
  float size = 0.5f;  // the font size in world units
  Color color = Color::white();
  FontStyle fontStyle = FontStyle::Bold;
  std::shared_ptr<Font> font;  // null: the default family
  Color outlineColor = Color::clear();  // alpha 0: no outline
  float outlineWidth = 0.04f;

  Bounds bounds() const override;
  void Draw(Renderer& r, const CameraProjection& camera) override;
};

}  // namespace engine
