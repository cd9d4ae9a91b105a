#include <cstdlib>

#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

// A known layout: grey background, a red world square at the centre, a blue UI bar at the bottom with a
// white label on it, a green quad under a clip at the top left.
TEST_F(RenderTest, ScreenshotShowsWorldThenOverlaysAtKnownPixels) {
  MakeCamera(Color::Hex(0x404040));
  MakeSquare("Red", {0, 0, 0}, 2, Color::red());  // 2 units of 10 visible -> 256 px wide at the centre
  AddPass("ui", 100, [](Renderer& r) {
    r.FillRect({0, 0, 720, 100}, Color::blue());
    r.DrawText("HELLO", {0, 0, 720, 100}, {.size = 60, .alignment = TextAnchor::MiddleCenter}, Color::white());
    r.PushClip({0, 1180, 100, 100});
    r.FillRect({0, 1080, 300, 200}, Color::green());
    r.PopClip();
  });
  const Picture p = Shot();
  ASSERT_EQ(p.width, 720);
  ASSERT_EQ(p.height, 1280);
  if (const char* dir = std::getenv("PETNOOK_RENDER_SHOTS")) SavePNG(p, std::string(dir) + "/known_layout.png");

  EXPECT_PIXEL(p, 10, 640, Color::Hex(0x404040));
  EXPECT_PIXEL(p, 360, 640, Color::red());
  EXPECT_PIXEL(p, 360 + 120, 640 + 120, Color::red());
  EXPECT_PIXEL(p, 360 + 136, 640, Color::Hex(0x404040));
  EXPECT_PIXEL(p, 5, 5, Color::blue());
  EXPECT_PIXEL(p, 50, 1230, Color::green());   // inside the clip
  EXPECT_PIXEL(p, 150, 1230, Color::Hex(0x404040));  // clipped away
  EXPECT_PIXEL(p, 50, 1150, Color::Hex(0x404040));
  // The label: some bright pixels in the middle of the bar, none near its ends.
  int bright = 0, brightAtEnds = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 0; x < 720; ++x) {
      const bool w = p.GetPixel(x, y).b > 0.9f && p.GetPixel(x, y).r > 0.9f;
      if (w && x > 250 && x < 470) ++bright;
      if (w && (x < 200 || x > 520)) ++brightAtEnds;
    }
  EXPECT_GT(bright, 300);
  EXPECT_EQ(brightAtEnds, 0);
}
