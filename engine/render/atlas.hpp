#pragma once
// Engine-internal: packing many small pictures into a few large GPU textures, so that consecutive draws
// share one texture and go to the GPU as one batch.
#include <cstdint>

struct SDL_Texture;

namespace engine::render_internal {

// Rows ("shelves") filled left to right; a new shelf starts under the tallest item of the last one.
class ShelfPacker {
 public:
  ShelfPacker() = default;
  // Packs into the area of this size whose top-left corner is (x0, y0).
  ShelfPacker(int width, int height, int x0 = 0, int y0 = 0) : w_(width), h_(height), x0_(x0), y0_(y0) {}
  // Top-left corner of a free w x h area, or false when the area is full.
  bool Insert(int w, int h, int& x, int& y);
  void Reset() { shelfY_ = shelfH_ = cursorX_ = 0; }

 private:
  int w_ = 0, h_ = 0, x0_ = 0, y0_ = 0;
  int shelfY_ = 0, shelfH_ = 0, cursorX_ = 0;
};

// Writes w x h RGBA8 pixels (rows top first, `pitch` pixels apart) at (x, y) of the page, plus a one-pixel
// frame copied from the picture's edges so filtering at its border never picks up a neighbour.
void UploadPadded(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* rgba, int pitch);

}  // namespace engine::render_internal
