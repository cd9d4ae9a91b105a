// Looks at the assembled pet: renders it with the software renderer at rest and in a few poses. With
// PETNOOK_PET_SHOTS set to a folder the pictures are written there as PNGs to be looked at.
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

// Poses to look at (written only with PETNOOK_PET_SHOTS).
TEST_F(PetShots, Poses) {
  if (!std::getenv("PETNOOK_PET_SHOTS")) GTEST_SKIP() << "set PETNOOK_PET_SHOTS to a folder to get the pictures";
  struct Pose {
    const char* controller;
    const char* state;
    float seconds;
    const char* name;
  };
  const Pose poses[] = {
      {"default", "iddle", 1.26f, "blink"},        {"default", "iddle", 1.9f, "look"},
      {"default", "iddle1", 0.9f, "wave"},         {"default", "iddle2", 1.0f, "kiss"},
      {"default", "spavaiddle", 1.5f, "yawn"},     {"default", "gladan", 2.6f, "hungry"},
      {"default", "wciddle", 1.0f, "dirty"},       {"default", "iddlePrazno", 1.0f, "unhappy"},
      {"default", "glava", 0.2f, "glava"},         {"default", "glava2", 0.4f, "glava2"},
      {"default", "glava3", 0.3f, "glava3"},       {"default", "pada", 1.2f, "pada"},
      {"default", "stomak", 0.3f, "stomak"},       {"default", "nogad", 0.4f, "nogad"},
      {"default", "nogal2", 0.6f, "nogal2"},       {"default", "rep", 0.4f, "rep"},
      {"default", "mazenjeiddle", 1.0f, "petting"}, {"default", "mazenjekraj", 0.45f, "petting_end"},
      {"default", "miv_jedepocetna", 0.8f, "mouth_open"}, {"default", "miv_jedepocetna1", 0.3f, "chewing"},
      {"default", "necejede", 0.6f, "refuses"},    {"default", "assetkupi", 0.4f, "bought"},
      {"bedroom", "GoToSleep", 1.0f, "stretch"},   {"bedroom", "spglavno", 1.0f, "asleep"},
      {"bedroom", "spbudjenjeByForce", 0.3f, "woken"}, {"shower", "kupanjac", 0.5f, "shake"},
      {"recording", "prica", 0.3f, "talking"},
  };
  for (const Pose& p : poses) {
    rig.animator->SetController(std::string("animators/pet_") + p.controller);
    rig.animator->SetBool("isSleeping", std::string(p.state) == "spglavno");
    rig.animator->SetLayerWeight(1, std::string(p.controller) == "recording" ? 1.0f : 0.0f);
    harness->Frames(1);
    PlayFor(p.state, p.seconds, std::string(p.state) == "prica" ? 1 : 0);
    Shot(p.name);
  }
}

}  // namespace
}  // namespace petnook::testing
