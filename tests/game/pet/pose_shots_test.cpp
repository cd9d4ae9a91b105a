// The assembled pet rendered with the software renderer at rest matches the art's picture of the whole
// cat. With PETNOOK_PET_SHOTS set to a folder the shot is written there; tools/pet_poses renders the poses.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/resources.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

class PetShots : public PetTest {
 protected:
  void SetUp() override {
    petPosition = {0, -2.6f, 0};
    PetTest::SetUp();
    renderer = engine::Renderer::CreateOffscreen(720, 1280);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    renderer.reset();
    PetTest::TearDown();
  }
  engine::Picture Shot(const std::string& name) {
    engine::Picture p = renderer->Capture(true);
    if (const char* dir = std::getenv("PETNOOK_PET_SHOTS")) engine::SavePNG(p, std::string(dir) + "/" + name + ".png");
    return p;
  }
  std::unique_ptr<engine::Renderer> renderer;
};

// The pet at rest is the art's assembled cat: the same picture, drawn from the same numbers.
TEST_F(PetShots, RestPoseMatchesTheAssembledPicture) {
  rig.animator->SetEnabled(false);
  harness->Frames(1);
  const engine::Picture shot = Shot("rest");
  const auto full = engine::Texture::Load("art/pet/pet_full");
  ASSERT_FALSE(full->isPlaceholder());
  // pet_full's ground point (between the feet, where the root stands) is 180 px from its left edge and 30 px
  // up from its bottom; the root stands at (0, -2.6) units, 100 px per unit from the frame's centre.
  const int ox = 360 - 180, oy = 640 - 260 - 30;
  // Compared in blocks of 8 x 8 pixels over the white background, so that edges anti-aliased part by part
  // don't count (they stay below 0.35), while a part out of place or drawn in the wrong order does (an eye
  // 10 px aside or an ear over the head makes dozens of blocks differ by 1 to 2).
  constexpr int kBlock = 8;
  int compared = 0, differing = 0;
  float worst = 0;
  for (int by = 0; by + kBlock <= full->height(); by += kBlock)
    for (int bx = 0; bx + kBlock <= full->width(); bx += kBlock) {
      float d = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          const engine::Color w = full->GetPixel(x, y), g = shot.GetPixel(ox + x, oy + y);
          const engine::Color want{w.r * w.a + 1 - w.a, w.g * w.a + 1 - w.a, w.b * w.a + 1 - w.a};
          d += g.r - want.r + g.g - want.g + g.b - want.b;  // signed: shifts of an edge cancel within a block
        }
      d = std::fabs(d) / (kBlock * kBlock);
      worst = std::max(worst, d);
      ++compared;
      if (d > 0.5f) ++differing;
    }
  ASSERT_GT(compared, 3000);
  EXPECT_LE(differing, 2) << differing << " of " << compared << " blocks differ; the worst by " << worst;
}

}  // namespace
}  // namespace petnook::testing
