#pragma once
// Engine-internal bookkeeping for drawing only what changed: each frame lists its draws (a key that
// changes with anything that affects their pixels, and the output rectangle they touch), and the list is
// compared with the frame before. Outside the rectangles of draws that appeared, went or changed, every
// pixel is covered by the same draws in the same order, so it is the same as last time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/overdraw.hpp"

namespace engine::render_internal {

struct FrameChange {
  bool whole = false;               // draw everything (no frame before, or draws changed their order)
  std::vector<PixelRect> regions;   // otherwise: draw again inside these, whole output pixels; none: unchanged
  float area() const;
};

class RetainedFrame {
 public:
  void Add(uint64_t key, const PixelRect& box);
  // Ends the frame's list: what differs from the list ended before. At most `maxRegions` rectangles, each
  // within `frame`; when they would cover more than `wholeShare` of it, `whole` instead: composing the
  // frame in a picture of its own and copying that out costs on a software GPU about what drawing a third
  // of the frame does.
  FrameChange End(const PixelRect& frame, size_t maxRegions = 4, float wholeShare = 0.3f);
  // The next End reports the whole frame (what is on screen was lost, or was drawn some other way).
  void Forget() { known_ = false; }
  // Whether a frame was listed since (the next End compares with it).
  bool known() const { return known_; }
  // Drops the frame being listed (it was drawn without being compared).
  void Discard() { now_.clear(); }

 private:
  struct Draw {
    uint64_t key;
    PixelRect box;
  };
  std::vector<Draw> last_, now_;  // the frame ended last, the frame being listed
  bool known_ = false;             // last_ is what is on screen
  // Scratch kept from frame to frame.
  std::vector<std::pair<uint64_t, int>> sortedWas_, sortedIs_;
  std::vector<int> matchOfIs_;
  std::vector<char> matchedWas_;
  std::vector<PixelRect> boxes_;
};

// Hashing helper for draw keys over raw bytes.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);

}  // namespace engine::render_internal
