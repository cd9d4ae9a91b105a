/*
 * Works out which target is drawn on top, so that a tap can be matched to what the player sees. A
 * ray is carried into each picture's own space to read the alpha drawn there, and the pictures
 * that pass are compared by DrawRank. HighestRank leaves the ray out and takes the top enabled
 * picture.
 */
#include "game/core/TapTarget.hpp"

#include <cmath>
#include <tuple>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

bool DrawRank::operator<(const DrawRank& o) const {
  // The first field that differs decides: layer 1 with order 0 ranks above layer 0 with order 9.
  return std::tie(layer, order, nearness, creation) < std::tie(o.layer, o.order, o.nearness, o.creation);
}

DrawRank RankOf(const engine::SpriteRenderer& r, const engine::Camera& cam) {
  // The renderer draws the farther of two equal orders first.
  const float depth = cam.WorldToScreenPoint(r.sortPosition()).z;
  // Depth is negated so that nearer ranks higher: -5 beats -8.
  return {r.sortingLayer, r.sortingOrder, -depth, r.creationIndex()};
}

float DrawnAlphaAt(const engine::SpriteRenderer& r, const engine::Ray& ray) {
  const engine::Sprite* s = r.sprite.get();
  if (!s || !s->texture || !r.isActiveAndEnabled() || r.color.a <= 0) return 0;
  const engine::Transform* t = r.transform();
  const engine::Vector3 normal = t->forward();
  const float along = engine::Vector3::Dot(ray.direction, normal);
  // The ray runs along the picture's plane, and the division below would blow up.
  if (std::fabs(along) < 1e-6f) return 0;
  const float distance = engine::Vector3::Dot(t->position() - ray.origin, normal) / along;
  // Scaled to nothing (a hidden sparkle), it draws nothing: no point maps back onto it.
  const engine::Vector3 origin = t->TransformPoint({0, 0, 0});
  const engine::Vector3 across = engine::Vector3::Cross(t->TransformPoint({1, 0, 0}) - origin, t->TransformPoint({0, 1, 0}) - origin);
  if (engine::Vector3::Dot(across, across) < 1e-12f) return 0;
  const engine::Vector3 local = t->InverseTransformPoint(ray.GetPoint(distance));
  const engine::Vector2 size = s->size();
  if (size.x <= 0 || size.y <= 0) return 0;
  // Adding the pivot turns a local point into a 0..1 position: with width 2 and pivot 0.5, local x
  // 0.5 gives 0.75.
  engine::Vector2 n{local.x / size.x + s->pivot.x, local.y / size.y + s->pivot.y};
  if (n.x < 0 || n.x >= 1 || n.y < 0 || n.y >= 1) return 0;
  if (r.flipX) n.x = 1 - n.x;
  if (r.flipY) n.y = 1 - n.y;
  const engine::Vector2 uv = s->TextureUV(n);
  const engine::Texture& tex = *s->texture;
  const int x = static_cast<int>(uv.x * static_cast<float>(tex.width()));
  const int y = static_cast<int>(uv.y * static_cast<float>(tex.height()));
  return tex.GetAlpha(x, y) * r.color.a;
}

std::optional<DrawRank> TapTarget::HighestRank(const engine::Camera& cam) const {
  // Without pictures, the target ranks by its own order and position, on layer 0.
  if (pictures.empty()) return DrawRank{0, order, -cam.WorldToScreenPoint(transform()->position()).z, 0};
  std::optional<DrawRank> top;
  for (const auto& ref : pictures) {
    const engine::SpriteRenderer* r = ref.get();
    if (!r || !r->isActiveAndEnabled()) continue;
    const DrawRank rank = RankOf(*r, cam);
    if (!top || *top < rank) top = rank;
  }
  return top;
}

std::optional<DrawRank> TapTarget::RankOn(const engine::Ray& ray, const engine::Camera& cam) const {
  if (pictures.empty()) return DrawRank{0, order, -cam.WorldToScreenPoint(transform()->position()).z, 0};
  std::optional<DrawRank> top;
  for (const auto& ref : pictures) {
    const engine::SpriteRenderer* r = ref.get();
    // A picture too faint at this point is passed over, so no rank at all means the ray hit
    // nothing solid here.
    if (!r || DrawnAlphaAt(*r, ray) < kOpaque) continue;
    const DrawRank rank = RankOf(*r, cam);
    if (!top || *top < rank) top = rank;
  }
  return top;
}

}  // namespace petnook
