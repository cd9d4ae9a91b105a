// Pictures on the GPU renderer come and go with what is drawn: a page of packed pictures nothing was drawn
// from for a while goes, its pictures sent again (and drawn the same) when shown again; the few still shown
// from pages of pictures no longer shown move together; a full page never starts over while what it holds
// is on screen; and a large picture drawn only small keeps a small copy.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {

class PictureResidency : public GpuPictureTest {
 protected:
  void SetUp() override {
    GpuPictureTest::SetUp();
    Time::Reset();
  }
  // A 500x500 picture, packed into a page (four to a page), with a pattern of its own so that a picture
  // sent to the wrong place or not sent again shows.
  std::shared_ptr<Texture> Numbered(int n) {
    std::vector<uint32_t> rgba(500 * 500);
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        rgba[static_cast<size_t>(y) * 500 + x] = 0xff000000u | static_cast<uint32_t>((n * 40) & 0xff) |
                                                  (static_cast<uint32_t>(x * 255 / 499) << 8) |
                                                  (static_cast<uint32_t>(y * 255 / 499) << 16);
    return Picture("p" + std::to_string(n), std::move(rgba), 500, 500);
  }
  // Draws these pictures side by side (a 40x40 cell each) for `seconds`, a frame every half second.
  void Show(const std::vector<std::shared_ptr<Texture>>& shown, double seconds = 0) {
    Renderer::AddOverlayPass("gpu", 10, [shown](Renderer& r) {
      for (size_t i = 0; i < shown.size(); ++i)
        r.DrawTexture(*shown[i], {static_cast<float>(i % 5) * 40, static_cast<float>(i / 5) * 40, 40, 40});
    });
    do {
      ASSERT_TRUE(renderer->RenderFrame());
      Time::BeginFrame(0.5f);
      seconds -= 0.5;
    } while (seconds > 0);
    ASSERT_TRUE(renderer->RenderFrame());
  }
  // Draws the frame for `seconds`, a frame every half second, and once more.
  void DrawFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
      ASSERT_TRUE(renderer->RenderFrame());
      Time::BeginFrame(0.5f);
    }
    ASSERT_TRUE(renderer->RenderFrame());
  }
  static size_t Differing(const engine::Picture& a, const engine::Picture& b) {
    size_t n = a.pixels.size() == b.pixels.size() ? 0 : 1;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
  }
};

TEST_F(PictureResidency, APageNothingWasDrawnFromGoesAndItsPicturesComeBackDrawnTheSame) {
  std::vector<std::shared_ptr<Texture>> room, otherRoom;
  for (int i = 0; i < 6; ++i) room.push_back(Numbered(i));
  for (int i = 6; i < 10; ++i) otherRoom.push_back(Numbered(i));
  Show(room);
  const engine::Picture before = renderer->Capture(false);
  for (const auto& t : room) EXPECT_TRUE(renderer->holdsPicture(*t));

  // Only the other room for half a minute: what held the first room's pictures alone is let go.
  Show(otherRoom);
  const size_t bothRooms = renderer->pictureBytes();
  Show(otherRoom, 30);
  EXPECT_LT(renderer->pictureBytes(), bothRooms);
  int letGo = 0;
  for (const auto& t : room) letGo += !renderer->holdsPicture(*t);
  EXPECT_GE(letGo, 4) << "a page of four of the first room's pictures";
  for (const auto& t : otherRoom) EXPECT_TRUE(renderer->holdsPicture(*t));

  Show(room);
  for (const auto& t : room) EXPECT_TRUE(renderer->holdsPicture(*t));
  EXPECT_EQ(Differing(renderer->Capture(false), before), 0u);
}

TEST_F(PictureResidency, AFullPageDoesNotStartOverWhileWhatItHoldsIsOnScreen) {
  // More pictures in one frame than the pages kept hold: all of them drawn right.
  std::vector<std::shared_ptr<Texture>> all;
  for (int i = 0; i < 20; ++i) all.push_back(Numbered(i));
  Show(all);
  const engine::Picture whole = renderer->Capture(false);
  for (size_t i = 0; i < all.size(); ++i) {
    const int x = static_cast<int>(i % 5) * 40 + 20, y = static_cast<int>(i / 5) * 40 + 20;
    EXPECT_PIXEL(whole, x, y, Color(static_cast<float>((i * 40) & 0xff) / 255, 0.5f, 0.5f, 1)) << "picture " << i;
  }
  const size_t busiest = renderer->pictureBytes();

  // Then only a few: the pages past those kept go once not drawn from, and the few stay.
  const std::vector<std::shared_ptr<Texture>> few(all.begin(), all.begin() + 2);
  Show(few, 4);
  EXPECT_LT(renderer->pictureBytes(), busiest);
  for (const auto& t : few) EXPECT_TRUE(renderer->holdsPicture(*t));
  // And all of them again: the pictures sent again are drawn as before.
  Show(all);
  EXPECT_EQ(Differing(renderer->Capture(false), whole), 0u);
}

TEST_F(PictureResidency, PicturesStillShownFromPagesOfOnesNoLongerShownMoveTogetherAndDrawTheSame) {
  // Two pages of four, and a first page of two.
  std::vector<std::shared_ptr<Texture>> all;
  for (int i = 0; i < 10; ++i) all.push_back(Numbered(i));
  Show(all);
  const size_t threePages = renderer->pictureBytes();
  // One picture of each of the two pages stays on screen: a page of their own is enough for both.
  const std::vector<std::shared_ptr<Texture>> still{all[0], all[2], all[6]};
  Show(still);
  const engine::Picture before = renderer->Capture(false);
  Show(still, 30);
  EXPECT_LT(renderer->pictureBytes(), threePages);
  for (const auto& t : still) EXPECT_TRUE(renderer->holdsPicture(*t));
  int letGo = 0;
  for (const auto& t : all) letGo += !renderer->holdsPicture(*t);
  EXPECT_EQ(letGo, static_cast<int>(all.size() - still.size())) << "every picture not shown";
  EXPECT_EQ(Differing(renderer->Capture(false), before), 0u);
  // Those let go come back as before.
  Show(all);
  for (const auto& t : all) EXPECT_TRUE(renderer->holdsPicture(*t));
}

TEST_F(PictureResidency, APictureDrawnSmallKeepsASmallCopyAndIsSentWholeWhenDrawnLarge) {
  // 640x640: too large for a page, a picture of its own.
  std::vector<uint32_t> rgba(640 * 640);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 640; ++x)
      rgba[static_cast<size_t>(y) * 640 + x] = 0xff800000u | static_cast<uint32_t>(x * 255 / 639) | (static_cast<uint32_t>(y * 255 / 639) << 8);
  const auto big = Picture("big", std::move(rgba), 640, 640);
  // Drawn at its own size (the frame shows a corner of it), then as a button's worth of it for a while.
  float size = 640;
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) { r.DrawTexture(*big, {0, 0, size, size}); });
  DrawFor(0);
  const engine::Picture whole = renderer->Capture(false);
  const size_t full = renderer->pictureBytes();
  size = 80;
  DrawFor(5);
  EXPECT_TRUE(renderer->holdsPicture(*big));
  EXPECT_LE(renderer->pictureBytes(), full / 32) << "an eighth of it each way is enough";
  EXPECT_PIXEL(renderer->Capture(false), 40, 40, Color(0.5f, 0.5f, 0.5f, 1));

  // Large again: the picture itself, drawn exactly as before.
  size = 640;
  DrawFor(0);
  EXPECT_GE(renderer->pictureBytes(), full);
  EXPECT_EQ(Differing(renderer->Capture(false), whole), 0u);
}


TEST_F(PictureResidency, AFirstPageHoldingNoPicturesIsLeftAloneAndAnIdleFrameDrawsNothing) {
  // A label and a picture, then the label alone: once the picture is let go, the page that holds the
  // label has nothing to move or free, and the frames after draw nothing again.
  renderer->SetRetainedFrames(true);
  const auto picture = Numbered(1);
  bool withPicture = true;
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    r.DrawText("Idle", {10, 10, 180, 60}, {.size = 30}, Color::black());
    if (withPicture) r.DrawTexture(*picture, {0, 100, 40, 40});
  });
  ASSERT_TRUE(renderer->RenderFrame());
  withPicture = false;
  for (double t = 0; t < 30; t += 0.5) {
    Time::BeginFrame(0.5f);
    ASSERT_TRUE(renderer->RenderFrame());
  }
  EXPECT_FALSE(renderer->holdsPicture(*picture));
  int drawn = 0;
  for (double t = 0; t < 10; t += 0.5) {
    Time::BeginFrame(0.5f);
    ASSERT_TRUE(renderer->RenderFrame());
    drawn += !renderer->lastFrameStats().unchanged;
  }
  EXPECT_EQ(drawn, 0) << "frames drawn again though nothing changed";
}

TEST_F(PictureResidency, ASmallCopyLetGoComesBackWholeAndIsCountedWhole) {
  std::vector<uint32_t> rgba(640 * 640, 0xff4080c0u);
  const auto big = Picture("big", std::move(rgba), 640, 640);
  float size = 640;
  bool shown = true;
  Renderer::AddOverlayPass("gpu", 10, [&](Renderer& r) {
    if (shown) r.DrawTexture(*big, {0, 0, size, size});
  });
  DrawFor(0);
  const size_t full = renderer->pictureBytes();
  size = 80;
  DrawFor(5);
  ASSERT_LE(renderer->pictureBytes(), full / 32);
  // Not shown for half a minute: let go. Shown again, it is sent whole, and counted so.
  shown = false;
  DrawFor(30);
  ASSERT_FALSE(renderer->holdsPicture(*big));
  shown = true;
  DrawFor(0);
  EXPECT_GE(renderer->pictureBytes(), full);
  // Drawn small for a while again, it is halved again.
  DrawFor(5);
  EXPECT_LE(renderer->pictureBytes(), full / 32);
}

}  // namespace
