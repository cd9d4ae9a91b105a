#include "engine/render/atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine::render_internal {

bool ShelfPacker::Insert(int w, int h, int& x, int& y) {
  if (w > w_ || h > h_) return false;
  if (cursorX_ + w > w_) {
    shelfY_ += shelfH_;
    shelfH_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + h > h_) return false;
  x = x0_ + cursorX_;
  y = y0_ + shelfY_;
  cursorX_ += w;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

void UploadPadded(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* rgba, int pitch) {
  const int pw = w + 2, ph = h + 2;
  std::vector<uint32_t> buf(static_cast<size_t>(pw) * ph);
  for (int py = 0; py < ph; ++py) {
    const int sy = std::clamp(py - 1, 0, h - 1);
    for (int px = 0; px < pw; ++px) buf[static_cast<size_t>(py) * pw + px] = rgba[static_cast<size_t>(sy) * pitch + std::clamp(px - 1, 0, w - 1)];
  }
  const SDL_Rect r{x - 1, y - 1, pw, ph};
  SDL_UpdateTexture(page, &r, buf.data(), pw * 4);
}

}  // namespace engine::render_internal
