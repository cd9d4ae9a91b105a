// Drawing fewer pixels: what of a picture shows, and what a nearer opaque picture hides.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/overdraw.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;
using render_internal::CoverRect;
using render_internal::PixelRect;

namespace {
float area(const std::vector<PixelRect>& rs) {
  float a = 0;
  for (const auto& r : rs) a += r.area();
  return a;
}

TEST(Overdraw, SubtractLeavesWhatTheOtherDoesNotCover) {
  const PixelRect a{0, 0, 100, 100};
  struct Case {
    PixelRect b;
    float left;
    size_t pieces;
  };
  const Case cases[] = {
      {{200, 200, 300, 300}, 10000, 1},  // apart
      {{-10, -10, 110, 110}, 0, 0},      // all hidden
      {{25, 25, 75, 75}, 7500, 4},       // a hole in the middle
      {{50, -10, 110, 110}, 5000, 1},    // the right half
      {{50, 50, 150, 150}, 7500, 2},     // a corner
  };
  for (const Case& c : cases) {
    std::vector<PixelRect> out;
    render_internal::Subtract(a, c.b, out);
    EXPECT_FLOAT_EQ(area(out), c.left);
    EXPECT_EQ(out.size(), c.pieces);
    for (const auto& r : out) EXPECT_TRUE(r.Intersect(c.b).empty());
  }
}

// A 64x64 picture: transparent but for an opaque 32x32 square at (16, 16) with a half-transparent ring
// of 4 texels around it.
std::vector<uint32_t> framedSquare() {
  std::vector<uint32_t> px(64 * 64, 0);
  for (int y = 12; y < 52; ++y)
    for (int x = 12; x < 52; ++x) px[static_cast<size_t>(y) * 64 + x] = (x >= 16 && x < 48 && y >= 16 && y < 48) ? 0xff336699u : 0x80336699u;
  return px;
}

TEST(Overdraw, CoverLeavesOutEmptyTilesAndKeepsOpaqueOnesClearOfFiltering) {
  const auto px = framedSquare();
  const auto cover = render_internal::FindCover(px.data(), 64, 64);
  ASSERT_FALSE(cover.empty());
  float opaque = 0;
  for (const CoverRect& c : cover) {
    // Nothing far from the square is drawn at all.
    EXPECT_TRUE(c.texels.Intersect({0, 0, 64, 4}).empty());
    if (!c.opaque) continue;
    opaque += c.texels.area();
    // An opaque part, with the texel around it that filtering reads, holds only opaque texels.
    for (float y = c.texels.y0 - 1; y < c.texels.y1 + 1; ++y)
      for (float x = c.texels.x0 - 1; x < c.texels.x1 + 1; ++x)
        EXPECT_EQ(px[static_cast<size_t>(y) * 64 + static_cast<size_t>(x)] >> 24, 0xffu) << x << "," << y;
  }
  EXPECT_GT(opaque, 0);
  // Too small to be worth it: drawn whole.
  EXPECT_TRUE(render_internal::FindCover(px.data(), 16, 16).empty());
}

using OverdrawOnGpu = GpuPictureTest;

TEST_F(OverdrawOnGpu, WhatANearerOpaquePictureHidesIsNotDrawnAndTheFrameLooksTheSame) {
  const auto back = Picture("back", std::vector<uint32_t>(64 * 64, 0xff0000ffu), 64, 64);     // opaque red
  const auto front = Picture("front", std::vector<uint32_t>(64 * 64, 0xffff0000u), 64, 64);   // opaque blue
  const auto framed = Picture("framed", framedSquare(), 64, 64);
  bool withFront = true;
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    r.DrawTexture(*back, {0, 0, 200, 200});
    if (withFront) r.DrawTexture(*front, {0, 100, 200, 100});  // the top half
    r.DrawTexture(*framed, {0, 0, 128, 128});
  });
  renderer->RenderFrame();
  const double screen = 200.0 * 200.0;
  // The back's top half is hidden by the front; the framed picture's empty tiles are left out.
  EXPECT_LT(renderer->lastFrameStats().pixels, screen + 128.0 * 128.0 * 0.75);
  const engine::Picture shot = renderer->Capture(false);
  EXPECT_PIXEL(shot, 190, 190, Color(0, 0, 1, 1));       // front
  EXPECT_PIXEL(shot, 190, 10, Color(1, 0, 0, 1));        // back, beside the framed picture
  EXPECT_PIXEL(shot, 5, 5, Color(1, 0, 0, 1));           // back, under the framed picture's empty margin
  EXPECT_PIXEL(shot, 64, 64, Color::Hex(0x996633));      // the framed picture's opaque middle

  withFront = false;
  renderer->RenderFrame();
  EXPECT_PIXEL(renderer->Capture(false), 190, 190, Color(1, 0, 0, 1));
}

// A 32x32 ball of one colour (RGBA bytes, alpha on top): opaque inside, transparent outside, as a snake's
// yarn ball is.
std::vector<uint32_t> ball(uint32_t abgr) {
  std::vector<uint32_t> px(32 * 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 14.5f * 14.5f) px[static_cast<size_t>(y) * 32 + x] = abgr;
  return px;
}

TEST_F(OverdrawOnGpu, SmallOverlappingPicturesAreDrawnWholeAndStillInTheirOrder) {
  // A tail of balls, each over the one before, on an opaque back: cut into what shows and what the next one
  // hides, each would be many small quads for a few pixels, so each goes as one quad; the frame must look
  // exactly as the software renderer draws it, every picture whole, in order.
  const auto back = Picture("back", std::vector<uint32_t>(64 * 64, 0xff204020u), 64, 64);
  const auto red = Picture("red", ball(0xff2020e0u), 32, 32), blue = Picture("blue", ball(0xffe02020u), 32, 32);
  ASSERT_GT(red->width(), 0);
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    r.DrawTexture(*back, {0, 0, 200, 200});
    for (int i = 0; i < 10; ++i) r.DrawTexture(i % 2 ? *blue : *red, {static_cast<float>(8 + 16 * i), static_cast<float>(60 + 4 * i), 32, 32});
  });
  renderer->RenderFrame();
  EXPECT_LE(renderer->lastFrameStats().triangles, 2 * 11);
  const engine::Picture gpu = renderer->Capture(false);

  auto software = Renderer::CreateOffscreen(200, 200);
  ASSERT_NE(software, nullptr);
  software->RenderFrame();
  const engine::Picture whole = software->Capture(false);
  ASSERT_EQ(gpu.width, whole.width);
  int differ = 0;
  for (int y = 0; y < gpu.height; ++y)
    for (int x = 0; x < gpu.width; ++x) differ += !Near(gpu.GetPixel(x, y), whole.GetPixel(x, y));
  EXPECT_EQ(differ, 0);
  EXPECT_PIXEL(gpu, 8 + 16 * 9 + 16, 60 + 36 + 16, Color::Hex(0x2020e0));  // the last ball, on top
  EXPECT_PIXEL(gpu, 8 + 16 * 8 + 8, 60 + 32 + 16, Color::Hex(0xe02020));   // the one before, where it still shows
}

TEST_F(OverdrawOnGpu, AQuadShowingOneColumnOfTexelsStretchedIsDrawnWhole) {
  // A fill amount of nothing across, at the edge of a picture's opaque band, turned and not: there is no part
  // of the picture to leave out, and trying once made its corners (and the frame's pixel count) not numbers.
  std::vector<uint32_t> band(64 * 64, 0);
  for (int y = 0; y < 64; ++y)
    for (int x = 16; x < 48; ++x) band[static_cast<size_t>(y) * 64 + x] = 0xff336699u;
  const auto picture = Picture("band", band, 64, 64);
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    r.DrawTexture(*picture, {20, 20, 60, 60}, Color::white(), {0.25f, 0, 0, 1});
    r.DrawTexture(*picture, {-30, -30, 60, 60}, Color::white(), {0.25f, 0, 0, 1}, Affine2D::TRS({140, 140}, 30, {1, 1}));
  });
  renderer->RenderFrame();
  EXPECT_FALSE(std::isnan(renderer->lastFrameStats().pixels));
  EXPECT_NEAR(renderer->lastFrameStats().pixels, 2 * 60 * 60, 60);
  const engine::Picture shot = renderer->Capture(false);
  EXPECT_FALSE(Near(shot.GetPixel(50, 50), Color::black()));    // the column stretched across
  EXPECT_FALSE(Near(shot.GetPixel(140, 140), Color::black()));  // and turned
}


TEST_F(OverdrawOnGpu, ALoneTriangleOfAPictureIsDrawnFromItsThreeCorners) {
  // Three corners only: a picture's parts are looked for on quads, and the triangle is read no further
  // than its own corners (the sanitizer build catches a read past them).
  const auto picture = Picture("triangle", std::vector<uint32_t>(64 * 64, 0xff336699u), 64, 64);
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    const std::vector<Vertex> corners{{{20, 20}, Color::white(), {0, 0}}, {{180, 20}, Color::white(), {1, 0}},
                                      {{20, 180}, Color::white(), {0, 1}}};
    const std::vector<int> order{0, 1, 2};
    r.DrawTriangles(picture.get(), corners, order);
  });
  ASSERT_TRUE(renderer->RenderFrame());
  const engine::Picture shot = renderer->Capture(false);
  EXPECT_TRUE(Near(shot.GetPixel(40, 100), Color::Hex(0x996633))) << Describe(shot.GetPixel(40, 100));
  EXPECT_TRUE(Near(shot.GetPixel(170, 100), Color::black())) << Describe(shot.GetPixel(170, 100));
}

}  // namespace
