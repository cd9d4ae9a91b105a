// The house drawn by a GPU renderer that draws again only what changed: while the pet idles, frame after
// frame, what it composes is exactly the frame drawn whole, and it draws far fewer pixels.
#include "engine/core/input.hpp"
#include "engine/render/renderer.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {
namespace {

TEST_F(HouseTest, TheIdleHouseDrawnOnlyWhereItChangedLooksAsDrawnWhole) {
  auto renderer = engine::Renderer::CreateOffscreen(engine::Screen::width, engine::Screen::height,
                                                    engine::RenderBackend::Accelerated);
  if (!renderer || renderer->backend() != engine::RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer";
  renderer->SetRetainedFrames(true);
  engine::Renderer::SetMain(renderer.get());
  StartHouse();
  harness->Seconds(2);
  // The first frames get the pictures ready and draw whole.
  for (int i = 0; i < 4; ++i) renderer->RenderFrame();
  const double screen = static_cast<double>(engine::Screen::width) * engine::Screen::height;
  int partial = 0;
  for (int i = 0; i < 12; ++i) {
    harness->Frames(3);
    ASSERT_TRUE(renderer->RenderFrame());
    const engine::Renderer::Stats s = renderer->lastFrameStats();
    if (s.regions > 0) {
      ++partial;
      // The copy shown and the pet's neighbourhood.
      EXPECT_LT(s.pixels, 1.5 * screen) << "frame " << i;
    }
    const engine::Picture composed = renderer->Capture(false);
    const engine::Picture whole = renderer->Capture(true);
    ASSERT_FALSE(composed.empty());
    size_t differing = 0;
    for (size_t p = 0; p < composed.pixels.size(); ++p) differing += composed.pixels[p] != whole.pixels[p];
    EXPECT_EQ(differing, 0u) << "frame " << i;
  }
  EXPECT_GE(partial, 10) << "the idle pet changes only part of the frame";
  engine::Renderer::SetMain(nullptr);
}

}  // namespace
}  // namespace petnook::testing
