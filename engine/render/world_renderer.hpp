#pragma once
// Base of everything a camera draws (sprites, meshes, particles, trails). Each camera draws the renderers
// on its layers by sortingLayer, then sortingOrder, then distance (farther first), then creation order.
#include <cstdint>
#include <vector>

#include "engine/core/bounds.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class Renderer;
class CameraProjection;

class WorldRenderer : public Component {
 public:
  WorldRenderer();
  ~WorldRenderer() override;

  int sortingLayer = 0;  // lower layers draw first
  int sortingOrder = 0;  // within a layer, lower orders draw first

  // World-space box around what it draws.
  virtual Bounds bounds() const = 0;
  // Engine side: draws itself for one camera.
  virtual void Draw(Renderer& r, const CameraProjection& camera) = 0;
  // The point whose distance from the camera sorts it.
  virtual Vector3 sortPosition() const { return transform()->position(); }

  uint64_t creationIndex() const { return creation_; }
  // Every renderer that exists (drawn only while active and enabled).
  static const std::vector<WorldRenderer*>& All();

 private:
  uint64_t creation_;
};

}  // namespace engine
