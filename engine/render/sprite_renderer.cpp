/*
 * Places a sprite's four corners around its pivot and carries them through the object's transform,
 * so bounds and drawing follow the same quad. Draw then projects each corner to the frame and
 * submits two textured triangles.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {
// Corners in the object's space: bottom left, bottom right, top right, top left.
void localCorners(const Sprite& s, Vector3 out[4]) {
  const Vector2 sz = s.size();
  const float x0 = -s.pivot.x * sz.x, y0 = -s.pivot.y * sz.y;
  out[0] = {x0, y0, 0};
  out[1] = {x0 + sz.x, y0, 0};
  out[2] = {x0 + sz.x, y0 + sz.y, 0};
  out[3] = {x0, y0 + sz.y, 0};
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
  const Vector3 p = transform()->position();
  if (!sprite) return Bounds(p, {});
  Vector3 c[4];
  localCorners(*sprite, c);
  // Starts from a real corner, not an empty box at the origin, which would stretch the bounds to
  // include the origin.
  Bounds b(transform()->TransformPoint(c[0]), {});
  for (int i = 1; i < 4; ++i) b.Encapsulate(transform()->TransformPoint(c[i]));
  return b;
}

void SpriteRenderer::Draw(Renderer& r, const CameraProjection& cam) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  Vector3 c[4];
  localCorners(*sprite, c);
  static constexpr Vector2 kCorner[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    float depth;
    // One corner that cannot be projected drops the whole sprite; the quad is not cut at the near
    // plane.
    if (!cam.WorldToScreen(transform()->TransformPoint(c[i]), v[i].position, depth)) return;
    if (!cam.orthographic() && depth < cam.nearPlane()) return;
    Vector2 n = kCorner[i];
    // Only the UVs are mirrored, so the quad stays put even when the pivot is off centre.
    if (flipX) n.x = 1 - n.x;
    if (flipY) n.y = 1 - n.y;
    v[i].uv = sprite->TextureUV(n);
    v[i].color = color;
  }
  static constexpr int kIdx[6] = {0, 1, 3, 1, 2, 3};  // the split the renderer's quads use
  r.DrawTriangles(sprite->texture.get(), v, kIdx);
}

}  // namespace engine
