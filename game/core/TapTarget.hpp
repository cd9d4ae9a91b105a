#pragma once
// Where a collider takes taps: on the opaque pixels of the pictures it stands for, at their place in the
// drawing order. Touch handling gives a tap to the target drawn on top at the point (LevelManagerScript::
// ColliderAt), so the finger meets what the player sees there, however the colliders' boxes and depths
// lie. A target without pictures (a wall painted into the background) takes taps over its whole box at
// `order`; a collider without a target takes them over its whole box, in front of every target.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace petnook {

// A place in the drawing order, compared as the renderer sorts: by layer, order, nearness to the camera,
// then creation. The greater is drawn on top.
struct DrawRank {
  int layer = 0;
  int order = 0;
  float nearness = 0;
  uint64_t creation = 0;
  bool operator<(const DrawRank& o) const;
};
DrawRank RankOf(const engine::SpriteRenderer& r, const engine::Camera& cam);

// How opaque the renderer draws the point where the ray crosses its picture: the texture's alpha times
// its colour's; 0 outside the picture, for an inactive renderer and for a ray along the picture's plane.
float DrawnAlphaAt(const engine::SpriteRenderer& r, const engine::Ray& ray);

class TapTarget : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> pictures;
  int order = 0;  // for a target without pictures

  // Where its pictures show on the ray, their rank (the one on top); none when none of them shows there.
  std::optional<DrawRank> RankOn(const engine::Ray& ray, const engine::Camera& cam) const;
  // The rank its topmost drawn picture has wherever it shows: no point of it ranks higher. Reading a
  // picture's pixels may load them again, so a tap reads only the pictures that could be on top.
  std::optional<DrawRank> HighestRank(const engine::Camera& cam) const;

  // Below this, an edge's soft fringe: the tap goes to what lies behind it.
  static constexpr float kOpaque = 0.5f;
};

}  // namespace petnook
