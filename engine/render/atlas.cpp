/*
 * Finds free places for rectangles in a fixed area and copies pixels with a border into a texture.
 * The skyline is a left-to-right list of segments that spans the whole width without gaps, and
 * each Insert pushes part of it down. Insert reserves exactly the size asked for, so a caller
 * using UploadPadded must allow for its frame.
 */
#include "engine/render/atlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine::render_internal {

SkylinePacker::SkylinePacker(int width, int height, int x0, int y0) : w_(width), h_(height), x0_(x0), y0_(y0) {
  Reset();
}

void SkylinePacker::Reset() {
  skyline_.clear();
  if (w_ > 0) skyline_.push_back({0, 0, w_});
}

bool SkylinePacker::Insert(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > w_ || h > h_) return false;
  size_t best = skyline_.size();
  // Larger than any depth that fits; the strict comparison below keeps the leftmost place among
  // equals.
  int bestY = h_ + 1;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    if (skyline_[i].x + w > w_) break;
    // Resting on the highest of the segments it spans.
    int top = 0;
    // Cannot run off the list, because the segments reach the right edge and the width was checked
    // above.
    for (size_t j = i, covered = 0; covered < static_cast<size_t>(w); ++j) {
      top = std::max(top, skyline_[j].y);
      covered = static_cast<size_t>(skyline_[j].x + skyline_[j].w - skyline_[i].x);
    }
    if (top + h <= h_ && top < bestY) {
      best = i;
      bestY = top;
    }
  }
  if (best == skyline_.size()) return false;
  const int left = skyline_[best].x, right = left + w;
  // The new segment replaces what it covers; a segment it covers only in part keeps the rest.
  size_t end = best;
  while (end < skyline_.size() && skyline_[end].x + skyline_[end].w <= right) ++end;
  if (end < skyline_.size() && skyline_[end].x < right) {
    skyline_[end].w -= right - skyline_[end].x;
    skyline_[end].x = right;
  }
  skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(best), skyline_.begin() + static_cast<std::ptrdiff_t>(end));
  // Placing 30 x 20 in an empty area 100 wide turns {0, 0, 100} into {0, 20, 30} and {30, 0, 70}.
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(best), Segment{left, bestY + h, w});
  // Neighbours at one height are one segment.
  for (size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      // The index stays put after a merge, so the joined segment is compared with its next
      // neighbour too.
      skyline_[i].w += skyline_[i + 1].w;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  x = x0_ + left;
  y = y0_ + bestY;
  return true;
}

// Needs w and h of at least 1 and a free pixel on every side of the target.
void UploadPadded(SDL_Texture* page, int x, int y, int w, int h, const uint32_t* rgba, int pitch) {
  const int pw = w + 2, ph = h + 2;
  std::vector<uint32_t> buf(static_cast<size_t>(pw) * ph);
  for (int py = 0; py < ph; ++py) {
    // Clamping repeats the edges: a height of 3 reads rows 0, 0, 1, 2, 2.
    const int sy = std::clamp(py - 1, 0, h - 1);
    for (int px = 0; px < pw; ++px) buf[static_cast<size_t>(py) * pw + px] = rgba[static_cast<size_t>(sy) * pitch + std::clamp(px - 1, 0, w - 1)];
  }
  const SDL_Rect r{x - 1, y - 1, pw, ph};
  // SDL takes the pitch in bytes, hence four per pixel.
  SDL_UpdateTexture(page, &r, buf.data(), pw * 4);
}

}  // namespace engine::render_internal
