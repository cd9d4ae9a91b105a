/*
 * Renders small scenes and reads single pixels to find out what was drawn last. The cases cover
 * sorting between sprites, skipped renderers, stacked cameras and overlay passes, along with
 * sprite bounds, flipping and tint. Shot takes the picture, so changes to the scene show only in a
 * Shot made after them. The pixel positions assume a 720x1280 portrait screen whose centre is
 * (360, 640).
 */
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
// Keys are compared in the order layer, order, distance, creation; a later key matters only when
// all earlier ones are equal.
struct OrderCase {
  const char* name;
  int layerA, orderA;
  float zA;
  int layerB, orderB;
  float zB;
  bool aOnTop;  // A is created first
};
}  // namespace

class DrawOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

// Both squares share the same centre on screen, so the middle pixel shows only the winner's
// colour.
TEST_P(DrawOrder, DecidesWhichOverlappingSpriteShows) {
  const OrderCase& c = GetParam();
  MakeCamera();
  auto* a = MakeSquare("A", {0, 0, c.zA}, 2, Color::red());
  auto* b = MakeSquare("B", {0, 0, c.zB}, 2, Color::green());
  a->sortingLayer = c.layerA;
  a->sortingOrder = c.orderA;
  b->sortingLayer = c.layerB;
  b->sortingOrder = c.orderB;
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360, 640, c.aOnTop ? Color::red() : Color::green());
}

// Each case sets a stronger key against a weaker one where it can. In OrderBeatsDistance, A lies
// at z = 5 behind B at z = -5 and still shows, because its order is 1 against 0.
INSTANTIATE_TEST_SUITE_P(
    Sorting, DrawOrder,
    ::testing::Values(OrderCase{"HigherOrderWins", 0, 2, 0, 0, 1, 0, true},
                      OrderCase{"OrderBeatsDistance", 0, 1, 5, 0, 0, -5, true},
                      OrderCase{"NearerWinsOnEqualOrder", 0, 0, -1, 0, 0, 1, true},
                      OrderCase{"FartherLoses", 0, 0, 3, 0, 0, 2, false},
                      OrderCase{"LaterCreatedWinsOnTies", 0, 0, 0, 0, 0, 0, false},
                      OrderCase{"LayerBeatsOrder", 1, 0, 0, 0, 9, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, HiddenRenderersAndOtherLayersAreNotDrawn) {
  Camera* cam = MakeCamera(Color::black());
  auto* off = MakeSquare("Off", {-2, 0, 0}, 1, Color::red());
  auto* inactive = MakeSquare("Inactive", {0, 0, 0}, 1, Color::red());
  auto* masked = MakeSquare("Masked", {2, 0, 0}, 1, Color::red());
  off->SetEnabled(false);
  inactive->gameObject()->SetActive(false);
  masked->gameObject()->layer = 5;
  cam->cullingMask = ~(1 << 5);
  const Picture p = Shot();
  // The view is 10 units high, giving 128 pixels per unit; the squares would be centred at x =
  // 104, 360 and 616.
  const float ppu = 1280 / 10.0f;
  for (float x : {-2.0f, 0.0f, 2.0f}) EXPECT_PIXEL(p, static_cast<int>(360 + x * ppu), 640, Color::black());
}

TEST_F(RenderTest, LaterCamerasDrawOverEarlierOnesByDepth) {
  Camera* back = MakeCamera(Color::blue());
  back->depth = 0;
  back->cullingMask = 1 << 0;
  auto* overlayGo = GameObject::Create("Overlay Camera");
  overlayGo->transform()->localPosition = {0, 0, -10};
  Camera* front = overlayGo->AddComponent<Camera>();
  front->depth = 1;
  // Keeps the colours that the back camera has drawn. Clearing them would lose the red and blue
  // checked below.
  front->clearFlags = CameraClearFlags::Depth;
  front->cullingMask = 1 << 3;
  // This gives 256 pixels per unit, so the badge ends 128 pixels from the centre and a probe at
  // 200 misses it.
  front->orthographicSize = 2.5f;  // zoomed in twice
  MakeSquare("World", {0, 0, 0}, 4, Color::red());
  auto* ui = MakeSquare("Badge", {0, 0, 0}, 1, Color::green());
  ui->gameObject()->layer = 3;
  ui->sortingOrder = -100;  // orders only count within one camera
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360, 640, Color::green());
  EXPECT_PIXEL(p, 360 + 200, 640, Color::red());   // 1.56 units: inside the red square, outside the zoomed badge
  EXPECT_PIXEL(p, 10, 10, Color::blue());
}

TEST_F(RenderTest, SpriteBoundsFollowPivotScaleAndPosition) {
  auto* s = MakeSquare("S", {1, 2, 3}, 2, Color::white());
  s->sprite->pivot = {0, 0};  // bottom-left corner at the object
  s->transform()->localScale = {2, 0.5f, 1};
  // The scale turns the 2 x 2 square into 4 x 1, and with the pivot in the corner it reaches from
  // (1, 2) to (5, 3).
  const Bounds b = s->bounds();
  EXPECT_NEAR(b.min().x, 1, 1e-5f);
  EXPECT_NEAR(b.min().y, 2, 1e-5f);
  EXPECT_NEAR(b.max().x, 5, 1e-5f);
  EXPECT_NEAR(b.max().y, 3, 1e-5f);
  EXPECT_NEAR(b.center.z, 3, 1e-5f);
  // A quarter turn swaps the extents of the enclosing box: 4 x 1 becomes 1 x 4.
  s->transform()->SetLocalEulerAngles({0, 0, 90});
  const Bounds r = s->transform()->gameObject()->GetComponent<SpriteRenderer>()->bounds();
  EXPECT_NEAR(r.size().x, 1, 1e-4f);
  EXPECT_NEAR(r.size().y, 4, 1e-4f);
}

TEST_F(RenderTest, FlipMirrorsTheSprite) {
  MakeCamera();
  auto tex = Texture::Create(2, 1);
  tex->SetPixel(0, 0, Color::red());
  tex->SetPixel(1, 0, Color::blue());
  auto* s = MakeSquare("S", {0, 0, 0}, 4, Color::white());
  // Two texels at 0.5 per unit make 4 units, or 512 pixels, so probes 150 pixels either side of
  // the centre fall in different texels.
  s->sprite = Sprite::Create(tex, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.5f);  // 4 x 2 units
  Picture p = Shot();
  EXPECT_PIXEL(p, 360 - 150, 640, Color::red());
  EXPECT_PIXEL(p, 360 + 150, 640, Color::blue());
  s->flipX = true;
  p = Shot();
  EXPECT_PIXEL(p, 360 - 150, 640, Color::blue());
  EXPECT_PIXEL(p, 360 + 150, 640, Color::red());
}

TEST_F(RenderTest, TintMultipliesTheTexture) {
  MakeCamera(Color::black());
  auto* s = MakeSquare("S", {0, 0, 0}, 2, Color(1, 0.5f, 0.25f, 1));
  (void)s;
  EXPECT_PIXEL(Shot(), 360, 640, Color(1, 0.5f, 0.25f));
}

TEST_F(RenderTest, PassesDrawInOrderAroundTheWorld) {
  MakeCamera(Color::black());
  MakeSquare("World", {0, 0, 0}, 2, Color::red());
  // A negative order draws before the world and a positive one after it. Without that, this
  // full-screen fill would cover the red square.
  AddPass("behind", -10, [](Renderer& r) { r.FillRect({0, 0, 720, 1280}, Color::blue()); });
  // Added before over1 although it draws later, so the result depends on the order number and not
  // on when a pass was added.
  AddPass("over2", 20, [](Renderer& r) { r.FillRect({0, 0, 100, 100}, Color::white()); });
  AddPass("over1", 10, [](Renderer& r) { r.FillRect({0, 0, 200, 200}, Color::green()); });
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360, 640, Color::red());
  EXPECT_PIXEL(p, 700, 1200, Color::blue());
  EXPECT_PIXEL(p, 50, 50, Color::white());
  EXPECT_PIXEL(p, 150, 150, Color::green());
  // Once the white pass is gone, the same pixel shows the green rectangle that lay beneath it.
  Renderer::RemoveOverlayPass("over2");
  EXPECT_FALSE(Renderer::HasOverlayPass("over2"));
  EXPECT_PIXEL(Shot(), 50, 50, Color::green());
}
