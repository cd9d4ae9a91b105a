/*
 * Draws a sprite or a flat colour stretched, nine-sliced, or cut down to a fill amount. Draw takes
 * its colour from DrawColor and its area from DrawingRect, then branches on the type. Fill shapes
 * arrive in unit-square coordinates and are scaled onto that area.
 */
#include "engine/ui/image.hpp"

#include <vector>

namespace engine::ui {

Vector2 Image::PreferredSize() const {
  if (!sprite) return {};
  // A sprite's pixels at 100 pixels per unit are canvas units.
  const float k = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  Vector2 s = PreferredSize();
  // Anchors are brought together first, so that sizeDelta is the whole size and not an addition to
  // a stretched span.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = s;
}

Rect Image::DrawingRect(const Rect& r) const {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || type == ImageType::Sliced)
    return r;
  if (r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const float rectAspect = r.width / r.height;
  Rect out = r;
  const RectTransform* rt = rectTransform();
  const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1: the height becomes 100 / 2
  // = 50, and a pivot.y of 0.5 moves it up by 25.
  if (spriteAspect > rectAspect) {
    out.height = r.width / spriteAspect;
    out.y += (r.height - out.height) * pivot.y;
  } else {
    out.width = r.height * spriteAspect;
    out.x += (r.width - out.width) * pivot.x;
  }
  return out;
}

void Image::Draw(const GraphicDrawContext& ctx) const {
  const Color c = DrawColor(ctx.alpha);
  if (c.a <= 0) return;
  const Rect r = DrawingRect(ctx.rect);
  if (r.width == 0 || r.height == 0) return;
  Renderer& out = ctx.renderer;

  if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
    const float a = Mathf::Clamp01(fillAmount);
    if (a <= 0) return;
    const Rect part = LinearFillRect(fillMethod, fillOrigin, a);
    const Rect sub{r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height};
    if (sprite) {
      SpriteDraw o;
      o.color = c;
      // The same fraction cuts the target and the texture, so the sprite is uncovered rather than
      // squeezed: a quarter fill of a 200 wide image draws 50 units with the sprite's first
      // quarter.
      o.uv = part;
      o.transform = ctx.toScreen;
      out.DrawSprite(*sprite, sub, o);
    } else {
      out.FillRect(sub, c, ctx.toScreen);
    }
    return;
  }
  if (type == ImageType::Filled) {
    const std::vector<Vector2> tris = FillTriangles(fillMethod, fillOrigin, fillClockwise, fillAmount);
    if (tris.empty()) return;
    std::vector<Vertex> verts;
    std::vector<int> idx;
    verts.reserve(tris.size());
    idx.reserve(tris.size());
    // Vertices are not shared between triangles, so the indices simply count up.
    for (const Vector2& n : tris) {
      Vertex v;
      v.position = ctx.toScreen.Apply({r.x + n.x * r.width, r.y + n.y * r.height});
      v.color = c;
      v.uv = sprite ? sprite->TextureUV(n) : n;
      idx.push_back(static_cast<int>(verts.size()));
      verts.push_back(v);
    }
    out.DrawTriangles(sprite && sprite->texture ? sprite->texture.get() : nullptr, verts, idx);
    return;
  }
  if (!sprite) {
    out.FillRect(r, c, ctx.toScreen);
    return;
  }
  SpriteDraw o;
  o.color = c;
  o.transform = ctx.toScreen;
  if (type == ImageType::Sliced) {
    o.sliced = true;
    // A multiplier of 2 halves the borders; zero or less counts as 1.
    o.borderScale = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
  }
  out.DrawSprite(*sprite, r, o);
}

}  // namespace engine::ui
