#pragma once
// A sprite (or a plain colour when there is none) drawn into the rectangle.
#include "engine/render/sprite.hpp"
#include "engine/ui/fill_geometry.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // 9-slice by the sprite's border: corners keep their size
  Filled,  // only fillAmount of it, by fillMethod (bars, timers, the wheel's segments)
};

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // OriginHorizontal, OriginVertical or Origin360 by fillMethod
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1
  // Simple and filled images keep the sprite's proportions inside the rectangle (placed by the pivot).
  bool preserveAspect = false;
  // Sliced borders are drawn at border / this many canvas units.
  float pixelsPerUnitMultiplier = 1;

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  Vector2 PreferredSize() const override;
  // The area the sprite actually covers inside `rect` (smaller than it when preserving the aspect).
  Rect DrawingRect(const Rect& rect) const;
  void Draw(const GraphicDrawContext& ctx) const override;
};

}  // namespace engine::ui
