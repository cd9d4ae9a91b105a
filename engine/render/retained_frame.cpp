#include "engine/render/retained_frame.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render_internal {
namespace {
PixelRect unite(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What drawing the two as one rectangle adds to drawing them apart.
float mergeCost(const PixelRect& a, const PixelRect& b) {
  return unite(a, b).area() - a.area() - b.area() + a.Intersect(b).area();
}

// Merging two regions whose union wastes less than this is cheaper than a region more.
constexpr float kSmallWaste = 64 * 64;
// Past this many changed draws the regions become one rectangle around them all.
constexpr size_t kMaxPairwise = 32;
}  // namespace

float FrameChange::area() const {
  float a = 0;
  for (const PixelRect& r : regions) a += r.area();
  return a;
}

uint64_t HashBytes(const void* data, size_t size, uint64_t h) {
  const auto* p = static_cast<const unsigned char*>(data);
  // Eight bytes at a time (every draw of every frame is hashed, corners and all), each mixed in well enough
  // that draws differing in one bit get different keys; then the bytes left one by one.
  for (; size >= 8; p += 8, size -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  for (; size > 0; ++p, --size) {
    h ^= *p;
    h *= 1099511628211ull;
  }
  return h;
}

void RetainedFrame::Add(uint64_t key, const PixelRect& box) { now_.push_back({key, box}); }

FrameChange RetainedFrame::End(const PixelRect& frame, size_t maxRegions, float wholeShare) {
  FrameChange change;
  const bool known = known_;
  known_ = true;
  std::swap(last_, now_);  // last_: this frame; now_: the one before, cleared on the way out
  struct Clear {
    std::vector<Draw>& v;
    ~Clear() { v.clear(); }
  } clear{now_};
  const std::vector<Draw>& was = now_;
  const std::vector<Draw>& is = last_;
  if (!known) {
    change.whole = true;
    return change;
  }
  // The k-th draw of a key this frame is the k-th draw of that key in the frame before.
  auto sorted = [](const std::vector<Draw>& draws, std::vector<std::pair<uint64_t, int>>& out) {
    out.clear();
    for (size_t i = 0; i < draws.size(); ++i) out.emplace_back(draws[i].key, static_cast<int>(i));
    std::sort(out.begin(), out.end());
  };
  sorted(was, sortedWas_);
  sorted(is, sortedIs_);
  matchOfIs_.assign(is.size(), -1);
  matchedWas_.assign(was.size(), 0);
  for (size_t a = 0, b = 0; a < sortedWas_.size() && b < sortedIs_.size();) {
    if (sortedWas_[a].first < sortedIs_[b].first) {
      ++a;
    } else if (sortedIs_[b].first < sortedWas_[a].first) {
      ++b;
    } else {
      matchOfIs_[static_cast<size_t>(sortedIs_[b].second)] = sortedWas_[a].second;
      matchedWas_[static_cast<size_t>(sortedWas_[a].second)] = 1;
      ++a;
      ++b;
    }
  }
  // Draws that stayed but changed places may now cover one another the other way round.
  boxes_.clear();
  int lastMatch = -1;
  for (size_t i = 0; i < is.size(); ++i) {
    const int m = matchOfIs_[i];
    if (m < 0) {
      boxes_.push_back(is[i].box);
    } else if (m < lastMatch) {
      change.whole = true;
      return change;
    } else {
      lastMatch = m;
    }
  }
  for (size_t i = 0; i < was.size(); ++i)
    if (!matchedWas_[i]) boxes_.push_back(was[i].box);

  // Whole pixels, with one around for what filtering and rasterising at a fractional edge touch.
  for (PixelRect& r : boxes_) {
    r = PixelRect{std::floor(r.x0) - 1, std::floor(r.y0) - 1, std::ceil(r.x1) + 1, std::ceil(r.y1) + 1}.Intersect(frame);
  }
  std::erase_if(boxes_, [](const PixelRect& r) { return r.empty(); });
  // Overlapping ones become one (the parts of one figure, where it was and where it is).
  for (size_t i = 0; i < boxes_.size(); ++i)
    for (size_t j = i + 1; j < boxes_.size();) {
      if (boxes_[i].Intersect(boxes_[j]).empty()) {
        ++j;
        continue;
      }
      boxes_[i] = unite(boxes_[i], boxes_[j]);
      boxes_[j] = boxes_.back();
      boxes_.pop_back();
      j = i + 1;  // grown, it may meet ones already passed
    }
  if (boxes_.size() > kMaxPairwise) {
    PixelRect all = boxes_.front();
    for (const PixelRect& r : boxes_) all = unite(all, r);
    boxes_.assign(1, all);
  }
  // Pairs that overlap, or cost little more together, become one; then the cheapest pairs until few enough.
  while (boxes_.size() > 1) {
    size_t bi = 0, bj = 1;
    float best = mergeCost(boxes_[0], boxes_[1]);
    for (size_t i = 0; i < boxes_.size(); ++i)
      for (size_t j = i + 1; j < boxes_.size(); ++j)
        if (const float c = mergeCost(boxes_[i], boxes_[j]); c < best) {
          best = c;
          bi = i;
          bj = j;
        }
    const bool overlap = !boxes_[bi].Intersect(boxes_[bj]).empty();
    if (boxes_.size() <= maxRegions && !overlap && best > kSmallWaste) break;
    boxes_[bi] = unite(boxes_[bi], boxes_[bj]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  change.regions = boxes_;
  if (change.area() > wholeShare * frame.area()) {
    change.whole = true;
    change.regions.clear();
  }
  return change;
}

}  // namespace engine::render_internal
