// Drawing only what changed: which rectangles a frame draws again, and on the GPU renderer, that a frame
// drawn that way looks exactly like one drawn whole.
#include <gtest/gtest.h>

#include "engine/render/renderer.hpp"
#include "engine/render/retained_frame.hpp"
#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;
using render_internal::FrameChange;
using render_internal::PixelRect;
using render_internal::RetainedFrame;

namespace {
constexpr PixelRect kFrame{0, 0, 400, 400};

struct Draw {
  uint64_t key;
  PixelRect box;
};

FrameChange frame(RetainedFrame& r, std::initializer_list<Draw> draws) {
  for (const Draw& d : draws) r.Add(d.key, d.box);
  return r.End(kFrame);
}

bool covers(const FrameChange& c, const PixelRect& box) {
  for (const PixelRect& r : c.regions)
    if (r.x0 <= box.x0 && r.y0 <= box.y0 && r.x1 >= box.x1 && r.y1 >= box.y1) return true;
  return false;
}

TEST(RetainedFrame, DrawsAgainWhereDrawsDifferAndWholeWhenTheirOrderChanged) {
  const Draw back{1, {0, 0, 400, 400}}, pet{2, {100, 100, 150, 160}}, petMoved{3, {102, 100, 152, 160}},
      button{4, {300, 10, 340, 50}}, popup{5, {20, 20, 380, 380}};
  RetainedFrame r;
  EXPECT_TRUE(frame(r, {back, pet, button}).whole) << "nothing known before the first frame";

  FrameChange same = frame(r, {back, pet, button});
  EXPECT_FALSE(same.whole);
  EXPECT_TRUE(same.regions.empty());

  // Moved: where it was and where it is now, in whole pixels with one around; the button stays out.
  FrameChange moved = frame(r, {back, petMoved, button});
  ASSERT_FALSE(moved.whole);
  ASSERT_EQ(moved.regions.size(), 1u);
  EXPECT_TRUE(covers(moved, {99, 99, 153, 161}));
  EXPECT_TRUE(moved.regions[0].Intersect(button.box).empty());

  // Two things far apart: two rectangles, not one around both.
  FrameChange both = frame(r, {back, pet, Draw{6, button.box}});
  ASSERT_EQ(both.regions.size(), 2u);
  EXPECT_TRUE(covers(both, pet.box));
  EXPECT_TRUE(covers(both, button.box));
  EXPECT_LT(both.area(), 2 * 70 * 70);

  // Something that went is drawn over.
  frame(r, {back, pet, button});
  FrameChange gone = frame(r, {back, pet});
  ASSERT_FALSE(gone.whole);
  EXPECT_TRUE(covers(gone, button.box));

  // The same draws, one now in front of the other.
  frame(r, {back, pet, button});
  EXPECT_TRUE(frame(r, {back, button, pet}).whole);

  // Most of the frame changes: drawn whole.
  frame(r, {back, pet});
  EXPECT_TRUE(frame(r, {back, pet, popup}).whole);

  // Forgotten (the window lost what it showed): whole again.
  frame(r, {back, pet});
  r.Forget();
  EXPECT_TRUE(frame(r, {back, pet}).whole);
}

TEST(RetainedFrame, ManySmallChangesBecomeFewRectangles) {
  RetainedFrame r;
  std::vector<Draw> a, b;
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>(i % 8) * 48, y = static_cast<float>(i / 8) * 20;
    a.push_back({static_cast<uint64_t>(100 + i), {x, y, x + 4, y + 4}});
    b.push_back({static_cast<uint64_t>(200 + i), {x, y, x + 4, y + 4}});
  }
  for (const Draw& d : a) r.Add(d.key, d.box);
  r.End(kFrame);
  for (const Draw& d : b) r.Add(d.key, d.box);
  const FrameChange c = r.End(kFrame);
  ASSERT_FALSE(c.whole);
  EXPECT_LE(c.regions.size(), 4u);
  for (const Draw& d : b) EXPECT_TRUE(covers(c, d.box));
}

// The GPU renderer composing its frames.
class RetainedOnGpu : public GpuPictureTest {
 protected:
  void SetUp() override {
    GpuPictureTest::SetUp();
    if (renderer) renderer->SetRetainedFrames(true);
  }
  // The frame as composed, and the same frame drawn whole: they must not differ in a single pixel.
  void ExpectSameAsWhole(const char* when) {
    const engine::Picture composed = renderer->Capture(false), whole = renderer->Capture(true);
    ASSERT_FALSE(composed.empty());
    EXPECT_EQ(composed.pixels, whole.pixels) << when;
  }
};

TEST_F(RetainedOnGpu, AFrameDrawnOnlyWhereItChangedLooksLikeOneDrawnWhole) {
  // A striped opaque back, a half-transparent ball that moves by fractions of a pixel, a painted picture.
  std::vector<uint32_t> stripes(64 * 64);
  for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = (i / 64) % 8 < 4 ? 0xff2040c0u : 0xffc0a020u;
  std::vector<uint32_t> ball(32 * 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 200) ball[static_cast<size_t>(y) * 32 + x] = 0xa03080f0u;
  const auto back = Picture("back", stripes, 64, 64), moving = Picture("ball", ball, 32, 32);
  const auto painted = Texture::Create(8, 8, Color::Hex(0x44aa44));
  float x = 20;
  bool showPainted = true;
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    r.DrawTexture(*back, {0, 0, 200, 200});
    r.DrawTexture(*moving, {x, 60, 48, 48});
    if (showPainted) r.DrawTexture(*painted, {150, 150, 30, 30});
  });
  ASSERT_TRUE(renderer->RenderFrame());  // the first frame is composed whole
  EXPECT_EQ(renderer->lastFrameStats().regions, 0);
  const double whole = renderer->lastFrameStats().pixels - 200.0 * 200.0;  // less the copy shown

  ASSERT_TRUE(renderer->RenderFrame());
  EXPECT_TRUE(renderer->lastFrameStats().unchanged) << "nothing changed: nothing drawn";
  EXPECT_EQ(renderer->lastFrameStats().pixels, 0);
  ExpectSameAsWhole("unchanged");

  for (int i = 0; i < 5; ++i) {
    x += 0.37f;
    ASSERT_TRUE(renderer->RenderFrame());
    const Renderer::Stats& s = renderer->lastFrameStats();
    EXPECT_EQ(s.regions, 1);
    // The copy shown (the whole frame, unblended) and the ball's neighbourhood drawn again.
    EXPECT_LT(s.pixels, 200.0 * 200.0 + 0.5 * whole);
    ExpectSameAsWhole("the ball moved");
  }

  // Pixels painted over in place, the same geometry: shown at once.
  for (int py = 0; py < 8; ++py)
    for (int px = 0; px < 8; ++px) painted->SetPixel(px, py, Color::Hex(0xaa2222));
  painted->Apply();
  ASSERT_TRUE(renderer->RenderFrame());
  EXPECT_FALSE(renderer->lastFrameStats().unchanged);
  EXPECT_PIXEL(renderer->Capture(false), 165, 165, Color::Hex(0xaa2222));
  ExpectSameAsWhole("repainted");

  // Gone: the back shows again where it was.
  showPainted = false;
  ASSERT_TRUE(renderer->RenderFrame());
  ExpectSameAsWhole("the painted picture went");

  // What was shown was lost: drawn whole.
  renderer->RedrawWhole();
  ASSERT_TRUE(renderer->RenderFrame());
  EXPECT_EQ(renderer->lastFrameStats().regions, 0);
  EXPECT_FALSE(renderer->lastFrameStats().unchanged);
  ExpectSameAsWhole("redrawn whole");
}

}  // namespace
