#pragma once
// Engine-internal: packing many small pictures into a few large GPU textures, so that consecutive draws
// share one texture and go to the GPU as one batch.
#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine::render_internal {

// The skyline of what is packed so far: each picture goes where its top would be highest (then leftmost),
// so pictures of mixed heights fill a page far better than rows the height of their tallest would.
class SkylinePacker {
 public:
  SkylinePacker() = default;
  // Packs into the area of this size whose top-left corner is (x0, y0).
  SkylinePacker(int width, int height, int x0 = 0, int y0 = 0);
  // Top-left corner of a free w x h area, or false when no place is left for it.
  bool Insert(int w, int h, int& x, int& y);
  void Reset();

 private:
  struct Segment {
    int x, y, w;  // from x, w wide, the area is taken down to y (relative to the area's top)
  };
  std::vector<Segment> skyline_;
  int w_ = 0, h_ = 0, x0_ = 0, y0_ = 0;
};

// Writes w x h RGBA8 pixels (rows top first, `pitch` pixels apart) at (x, y) of the page, plus a one-pixel
// frame copied from the picture's edges so filtering at its border never picks up a neighbour.
void UploadPadded(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* rgba, int pitch);

}  // namespace engine::render_internal
