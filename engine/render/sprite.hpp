#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units and optional 9-slice borders.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/bounds.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// 9-slice insets in texture pixels; the corners keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                      // texture pixels, origin bottom left
  Vector2 pivot{0.5f, 0.5f};      // 0..1 within rect; (0.5, 0.5) is the centre
  float pixelsPerUnit = 100;
  SpriteBorder border;
  std::string name;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, SpriteBorder border = {});
  // The whole texture of this resource name as a sprite, cached by name. Next to the PNG an optional
  // text file "<name>.sprite" can set, one per line: "border = left bottom right top",
  // "pivot = x y", "pixelsPerUnit = 100". A missing PNG gives the magenta placeholder (see Texture::Load).
  static std::shared_ptr<Sprite> Load(std::string_view name);
  static void ClearCache();

  // Size in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Bounds in the sprite's own space (pivot at the origin), in world units.
  Bounds localBounds() const;
  // Texture coordinates (0..1, v up from the bottom) of a point given 0..1 within rect.
  Vector2 TextureUV(Vector2 normalizedInRect) const;
  bool isPlaceholder() const { return texture && texture->isPlaceholder(); }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
