#include "engine/render/overdraw.hpp"

#include <algorithm>

namespace engine::render_internal {

namespace {
enum Kind : uint8_t { kClear, kMixed, kOpaque };

// A transparent tile counts with the ring of texels around it, which filtering at its edge mixes in.
Kind classify(const uint32_t* rgba, int w, int h, int tx, int ty) {
  const int x0 = std::max(0, tx * kCoverTile - 1), x1 = std::min(w, (tx + 1) * kCoverTile + 1);
  const int y0 = std::max(0, ty * kCoverTile - 1), y1 = std::min(h, (ty + 1) * kCoverTile + 1);
  const int ix0 = tx * kCoverTile, ix1 = std::min(w, (tx + 1) * kCoverTile);
  const int iy0 = ty * kCoverTile, iy1 = std::min(h, (ty + 1) * kCoverTile);
  bool anyShown = false, allOpaque = true;
  for (int y = y0; y < y1; ++y) {
    const uint32_t* row = rgba + static_cast<size_t>(y) * w;
    for (int x = x0; x < x1; ++x) {
      const uint32_t a = row[x] >> 24;
      anyShown |= a != 0;
      if (x >= ix0 && x < ix1 && y >= iy0 && y < iy1) allOpaque &= a == 0xff;
    }
  }
  return allOpaque ? kOpaque : anyShown ? kMixed : kClear;
}
}  // namespace

std::vector<CoverRect> FindCover(const uint32_t* rgba, int w, int h) {
  std::vector<CoverRect> out;
  if (!rgba || w < 2 * kCoverTile || h < 2 * kCoverTile) return out;
  const int tw = (w + kCoverTile - 1) / kCoverTile, th = (h + kCoverTile - 1) / kCoverTile;
  // Runs of one kind along each row of tiles; a run exactly under one of the row above extends it.
  struct Open {
    int x0, x1;
    Kind kind;
    size_t rect;
  };
  std::vector<Open> above, here;
  std::vector<Kind> kinds(static_cast<size_t>(tw));
  for (int ty = 0; ty < th; ++ty) {
    here.clear();
    for (int tx = 0; tx < tw; ++tx) kinds[static_cast<size_t>(tx)] = classify(rgba, w, h, tx, ty);
    const float y0 = static_cast<float>(ty * kCoverTile), y1 = static_cast<float>(std::min(h, (ty + 1) * kCoverTile));
    for (int tx = 0; tx < tw;) {
      const Kind kind = kinds[static_cast<size_t>(tx)];
      int end = tx + 1;
      while (end < tw && kinds[static_cast<size_t>(end)] == kind) ++end;
      if (kind != kClear) {
        const auto same = std::find_if(above.begin(), above.end(), [&](const Open& o) { return o.x0 == tx && o.x1 == end && o.kind == kind; });
        if (same != above.end()) {
          out[same->rect].texels.y1 = y1;
          here.push_back({tx, end, kind, same->rect});
        } else {
          out.push_back({{static_cast<float>(tx * kCoverTile), y0, static_cast<float>(std::min(w, end * kCoverTile)), y1}, kind == kOpaque});
          here.push_back({tx, end, kind, out.size() - 1});
        }
      }
      tx = end;
    }
    std::swap(above, here);
  }
  // An opaque rectangle gives up its edge texels to the mixed ones beside it: filtering there may mix in a
  // translucent neighbour. Edges on the picture's border keep theirs (sampling clamps to the picture).
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i) {
    CoverRect& r = out[i];
    if (!r.opaque) continue;
    const PixelRect full = r.texels;
    PixelRect inner{full.x0 > 0 ? full.x0 + 1 : 0, full.y0 > 0 ? full.y0 + 1 : 0, full.x1 < fw ? full.x1 - 1 : fw,
                    full.y1 < fh ? full.y1 - 1 : fh};
    r.texels = inner;
    std::vector<PixelRect> rim;
    Subtract(full, inner, rim);
    for (const PixelRect& e : rim) out.push_back({e, false});
  }
  return out;
}

void Subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out) {
  const PixelRect m = a.Intersect(b);
  if (m.empty()) {
    out.push_back(a);
    return;
  }
  // Full-width bands above and below, then what is left and right of the hidden part between them.
  if (a.y0 < m.y0) out.push_back({a.x0, a.y0, a.x1, m.y0});
  if (m.y1 < a.y1) out.push_back({a.x0, m.y1, a.x1, a.y1});
  if (a.x0 < m.x0) out.push_back({a.x0, m.y0, m.x0, m.y1});
  if (m.x1 < a.x1) out.push_back({m.x1, m.y0, a.x1, m.y1});
}

}  // namespace engine::render_internal
