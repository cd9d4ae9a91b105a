#pragma once
// Draws a sprite in the world at its transform: pivot at the object's position, sized by pixelsPerUnit.
#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  void Draw(Renderer& r, const CameraProjection& camera) override;
};

}  // namespace engine
