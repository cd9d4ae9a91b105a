// The world pass: every enabled camera, by depth, draws the renderers on its layers in sorting order.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_internal.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine::render_internal {
namespace {
// A renderer queued for the current camera, with its sort point's view-space z kept so that
// sorting need not project it again.
struct Item {
  WorldRenderer* renderer;
  float depth;
};
// One list reused across cameras and frames to keep its capacity; a Draw that re-entered DrawWorld
// would clear it mid-loop.
std::vector<Item>& scratch() {
  static std::vector<Item> items;
  return items;
}
}  // namespace

// Has to pick the camera whose fill DrawWorld skips: the first SolidColor one, or black if there
// is none.
Color FrameClearColor() {
  const auto cams = Camera::allCameras();
  for (const Camera* c : cams)
    if (c->clearFlags == CameraClearFlags::SolidColor) return c->backgroundColor;
  return Color::black();
}

void DrawWorld(Renderer& r) {
  const auto cams = Camera::allCameras();
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  bool first = true;
  for (Camera* cam : cams) {
    const CameraProjection proj(*cam, w, h);
    const Rect view = proj.pixelRect();
    // The first clearing camera's colour is the frame's clear; later ones paint their own rect.
    if (cam->clearFlags == CameraClearFlags::SolidColor && !first) r.FillRect(view, cam->backgroundColor);
    // Cameras that don't clear leave this set: with a non-clearing camera, then two SolidColor
    // ones, only the third fills its rect.
    if (cam->clearFlags == CameraClearFlags::SolidColor) first = false;

    auto& items = scratch();
    items.clear();
    for (WorldRenderer* wr : WorldRenderer::All()) {
      if (!wr->isActiveAndEnabled()) continue;
      // The mask keeps the shift within 0..31: layer 33 tests bit 1.
      if (!(cam->cullingMask & (1 << (wr->gameObject()->layer & 31)))) continue;
      items.push_back({wr, proj.ToView(wr->sortPosition()).z});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.renderer->sortingLayer != b.renderer->sortingLayer) return a.renderer->sortingLayer < b.renderer->sortingLayer;
      if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
      // View z 9 draws before z 4, so nearer things cover farther ones.
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.renderer->creationIndex() < b.renderer->creationIndex();
    });
    // A view half the frame's width is clipped, a full-frame one needs no clip.
    const bool partial = view.x > 0 || view.y > 0 || view.width < w || view.height < h;
    if (partial) r.PushClip(view);
    for (const Item& it : items) it.renderer->Draw(r, proj);
    if (partial) r.PopClip();
  }
}

}  // namespace engine::render_internal
