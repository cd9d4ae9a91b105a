#include <SDL.h>

#include "engine/render/letterbox.hpp"
#include "engine/render/window.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
struct MapCase {
  const char* name;
  int outW, outH, logicalW, logicalH;
  Vector2 window;
  Vector2 logical;
};
}  // namespace

class LetterboxMapping : public ::testing::TestWithParam<MapCase> {};

TEST_P(LetterboxMapping, WindowPixelsLandOnTheRightLogicalPixel) {
  const MapCase& c = GetParam();
  const Letterbox lb = Letterbox::Fit(c.outW, c.outH, c.logicalW, c.logicalH);
  const Vector2 l = lb.OutputToLogical(c.window);
  EXPECT_NEAR(l.x, c.logical.x, 0.01f);
  EXPECT_NEAR(l.y, c.logical.y, 0.01f);
  const Vector2 w = lb.LogicalToOutput(l);
  EXPECT_NEAR(w.x, c.window.x, 0.01f);
  EXPECT_NEAR(w.y, c.window.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, LetterboxMapping,
    ::testing::Values(
        // Same size: only the y axis turns over.
        MapCase{"Exact", 720, 1280, 720, 1280, {0, 0}, {0, 1280}},
        MapCase{"ExactBottomRight", 720, 1280, 720, 1280, {720, 1280}, {720, 0}},
        // Half size window: scale 0.5.
        MapCase{"HalfSize", 360, 640, 720, 1280, {180, 320}, {360, 640}},
        // A square window shows portrait with bars left and right: frame 562.5 wide from x = 218.
        MapCase{"PortraitInSquareLeftEdge", 1000, 1000, 720, 1280, {218, 0}, {0, 1280}},
        MapCase{"PortraitInSquareCentre", 1000, 1000, 720, 1280, {218 + 281.25f, 500}, {360, 640}},
        // Landscape in a portrait window: bars above and below.
        MapCase{"LandscapeInPortrait", 720, 1280, 1280, 720, {0, 437}, {0, 720}},
        MapCase{"LandscapeInPortraitBottom", 720, 1280, 1280, 720, {720, 437 + 405}, {1280, 0}},
        // In the bar: outside the frame.
        MapCase{"InTheBar", 1000, 1000, 720, 1280, {100, 500}, {(100 - 218) / 0.78125f, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, ClampKeepsBarPointsOnTheEdge) {
  const Letterbox lb = Letterbox::Fit(1000, 1000, 720, 1280);
  EXPECT_EQ(lb.Clamp(lb.OutputToLogical({5, 2000})), Vector2(0, 0));
  EXPECT_EQ(lb.frameRect().x, 218);
}

// The landscape frame on a portrait output: black bars, the camera's colour in the frame, and a capture
// of what the player sees at the logical size.
TEST_F(RenderTest, RendererLetterboxesTheFrameIntoItsOutput) {
  MakeCamera(Color::Hex(0x3080C0));
  renderer->SetLogicalSize(1280, 720);
  renderer->RenderFrame();
  std::vector<uint8_t> rgb(720 * 1280 * 3);
  ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), 720 * 3), 0);
  auto at = [&](int x, int yDown) { const uint8_t* p = &rgb[(yDown * 720 + x) * 3]; return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f); };
  EXPECT_TRUE(Near(at(360, 100), Color::black()));          // bar above
  EXPECT_TRUE(Near(at(360, 640), Color::Hex(0x3080C0)));    // the frame
  EXPECT_TRUE(Near(at(360, 1200), Color::black()));         // bar below
  const Picture last = renderer->Capture(false);
  EXPECT_EQ(last.width, 1280);
  EXPECT_EQ(last.height, 720);
  EXPECT_PIXEL(last, 5, 5, Color::Hex(0x3080C0));
  const Picture fresh = renderer->Capture(true);
  EXPECT_EQ(fresh.width, 1280);
  EXPECT_PIXEL(fresh, 1275, 715, Color::Hex(0x3080C0));
}

// A window a little taller than the frame scaled into it (as a desktop window comes out): on the GPU
// renderer, which clears to the frame's colour and fills only the bars, the row left over is black and every
// row and column of the frame shows the camera's colour.
TEST_F(RenderTest, ARowOfBarIsBlackAndTheFrameKeepsItsColourToItsEdges) {
  MakeCamera(Color::Hex(0x3080C0));
  auto r = Renderer::CreateOffscreen(388, 691, RenderBackend::Accelerated);
  if (!r || r->backend() != RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  r->SetLogicalSize(720, 1280);
  ASSERT_TRUE(r->RenderFrame());
  std::vector<uint8_t> rgb(388 * 691 * 3);
  ASSERT_EQ(SDL_RenderReadPixels(r->sdl(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), 388 * 3), 0);
  auto at = [&](int x, int yDown) {
    const uint8_t* p = &rgb[(static_cast<size_t>(yDown) * 388 + x) * 3];
    return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
  };
  const Color sky = Color::Hex(0x3080C0);
  int wrong = 0;
  for (int y = 0; y < 690; ++y) wrong += !Near(at(0, y), sky) + !Near(at(387, y), sky);
  for (int x = 0; x < 388; ++x) wrong += !Near(at(x, 0), sky) + !Near(at(x, 689), sky) + !Near(at(x, 690), Color::black());
  EXPECT_EQ(wrong, 0);
}
