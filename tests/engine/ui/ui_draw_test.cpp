/*
 * Draws UI trees with the offscreen software renderer and checks single pixels or counts of pixels
 * in the captured picture, so that order, fills, clipping, text and the cursor are tested as they
 * appear. The canvas is the size of the screen at 720x1280, so the numbers given to Box are also
 * pixel positions, counted from the bottom left. The best-fit and aspect tests need no picture and
 * read the computed sizes directly.
 */
#include <cmath>
#include <cstdlib>

#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
// Allows each colour channel to be off by 4 steps of 255, and ignores alpha.
bool near(Color a, Color b) {
  const float t = 4.0f / 255;
  return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}
// Reads the pixel once into got_, so the failure message shows the very colour that was compared.
// The do-while makes the macro act as a single statement.
#define EXPECT_COLOR_AT(pic, x, y, want)                                                      \
  do {                                                                                        \
    Color got_ = (pic).GetPixel(x, y);                                                        \
    EXPECT_TRUE(near(got_, want)) << "at " << (x) << "," << (y) << " got " << got_.r << " " << got_.g << " " << got_.b; \
  } while (0)
}  // namespace

// A known layout drawn by the software renderer: hierarchy order, fills, a mask, a group's alpha, a label.
TEST_F(UiTest, CanvasDrawsItsTreeInHierarchyOrderWithFillsAndClips) {
  auto renderer = Renderer::CreateOffscreen(Screen::width, Screen::height, RenderBackend::Software);
  ASSERT_NE(renderer, nullptr);
  const Color blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0}, yellow{1, 1, 0};

  // First in the tree and as large as the canvas, so blue shows wherever a later element leaves a
  // pixel alone.
  auto* bg = CreateImage("Background", root, nullptr, blue);
  bg->rectTransform()->Stretch();
  Box("Red", {100, 100, 200, 200})->color = red;
  Box("Green", {200, 200, 200, 200})->color = green;  // a later sibling: drawn over the red one

  auto* bar = Box("Bar", {400, 800, 200, 100});
  bar->color = yellow;
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // Fills x 400 to 500 of the bar, so the probe at 450 is yellow and the one at 550 shows the
  // background.
  bar->fillAmount = 0.5f;

  auto* timer = Box("Timer", {100, 800, 200, 200});
  timer->color = red;
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;
  timer->fillOrigin = static_cast<int>(Origin360::Top);
  timer->fillAmount = 0.25f;  // the top-right quarter

  auto* view = Box("View", {400, 400, 100, 100});
  view->color = green;
  view->gameObject()->AddComponent<RectMask2D>();
  // Placed relative to the view, it spans x 450 to 650 on the screen. The view ends at 500, so 470
  // stays red and 550 is clipped.
  Box("Inside", {50, 50, 200, 20}, view->transform())->color = red;  // runs out of the view to the right

  auto* faded = Box("Faded", {600, 100, 100, 100});
  faded->color = red;
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;

  auto* label = CreateText("Label", root, "HELLO", 60, TextAnchor::MiddleCenter);
  label->color = Color::white();
  label->rectTransform()->Place({0, 0}, {0, 1100}, {720, 100});

  const Picture p = renderer->Capture(true);
  ASSERT_EQ(p.width, 720);
  // Saves the picture for a look by eye only when the variable is set; the checks below don't
  // depend on it.
  if (const char* dir = std::getenv("PETNOOK_RENDER_SHOTS")) SavePNG(p, std::string(dir) + "/ui_layout.png");

  EXPECT_COLOR_AT(p, 10, 10, blue);
  EXPECT_COLOR_AT(p, 150, 150, red);
  EXPECT_COLOR_AT(p, 250, 250, green);  // the overlap
  EXPECT_COLOR_AT(p, 350, 350, green);
  EXPECT_COLOR_AT(p, 450, 850, yellow);  // left half of the bar
  EXPECT_COLOR_AT(p, 550, 850, blue);
  EXPECT_COLOR_AT(p, 250, 950, red);     // top-right quarter of the timer
  EXPECT_COLOR_AT(p, 150, 950, blue);
  EXPECT_COLOR_AT(p, 250, 850, blue);
  EXPECT_COLOR_AT(p, 470, 460, red);     // the child inside the view
  EXPECT_COLOR_AT(p, 550, 460, blue);    // clipped off past the view's edge
  EXPECT_COLOR_AT(p, 650, 150, blue);    // the group hides it
  // Counts bright pixels around the label's centre instead of comparing glyph shapes. Red and
  // green must both be high, which the blue background can't give.
  int bright = 0;
  for (int y = 1110; y < 1190; ++y)
    for (int x = 250; x < 470; ++x)
      if (p.GetPixel(x, y).r > 0.9f && p.GetPixel(x, y).g > 0.9f) ++bright;
  EXPECT_GT(bright, 300);
}

TEST_F(UiTest, BestFitShrinksLongTextToItsBox) {
  Text* t = CreateText("Label", root, "Hi", 32);
  t->rectTransform()->sizeDelta = {400, 100};
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 60;
  // Best fit also enlarges: two letters have room at the maximum, so 60 is used and the set size
  // of 32 is not.
  EXPECT_EQ(t->DisplayedFontSize({400, 100}), 60);
  t->text = "Sorry, you dont have enought coins to buy this item!";
  const int fitted = t->DisplayedFontSize({400, 100});
  EXPECT_LT(fitted, 60);
  EXPECT_GE(fitted, 10);
  // Measures the text at the fitted size, wrapped at the box width, to show that its height really
  // stays within the box.
  const Vector2 size = MeasureText(t->text, t->StyleFor({400, 100}), 400);
  EXPECT_LE(size.y, 100);
  t->resizeTextForBestFit = false;
  // With best fit off, the size given at creation counts again.
  EXPECT_EQ(t->DisplayedFontSize({400, 100}), 32);
}

TEST_F(UiTest, FocusedInputFieldDrawsItsCursorAfterTheText) {
  auto renderer = Renderer::CreateOffscreen(Screen::width, Screen::height, RenderBackend::Software);
  ASSERT_NE(renderer, nullptr);
  auto* box = Box("PetName", {100, 600, 400, 80});
  auto* field = box->gameObject()->AddComponent<InputField>();
  Text* text = CreateText("Text", box->transform(), "", 40, TextAnchor::MiddleLeft);
  text->rectTransform()->Stretch();
  text->color = Color{0, 0, 1};
  field->textComponent = text;
  field->SetText("Hi");
  field->ActivateInputField();
  // Stops here if the cursor isn't showing, as the pixel counts below would then prove nothing.
  ASSERT_TRUE(field->caretVisible());
  // Where the cursor should stand: the box's left edge plus the measured width of the text.
  const float end = 100 + MeasureText("Hi", text->StyleFor({400, 80})).x;

  const Picture p = renderer->Capture(true);
  // Counts nearly black pixels in columns x0 up to but not including x1, over the height of the
  // box. The text is pure blue, so its letters don't count as dark.
  auto darkAt = [&](int x0, int x1) {
    int n = 0;
    for (int y = 600; y < 680; ++y)
      for (int x = x0; x < x1; ++x)
        if (Color c = p.GetPixel(x, y); c.r < 0.3f && c.g < 0.3f && c.b < 0.3f) ++n;
    return n;
  };
  // Six columns by 80 rows are searched, which leaves room for rounding of the cursor's position.
  EXPECT_GT(darkAt(static_cast<int>(end) - 1, static_cast<int>(end) + 5), 40);  // the cursor
  EXPECT_EQ(darkAt(static_cast<int>(end) + 10, 500), 0);                        // nothing after it
  field->DeactivateInputField();
  const Picture q = renderer->Capture(true);
  int after = 0;
  for (int y = 600; y < 680; ++y)
    for (int x = static_cast<int>(end) - 1; x < static_cast<int>(end) + 5; ++x)
      if (Color c = q.GetPixel(x, y); c.r < 0.3f && c.g < 0.3f && c.b < 0.3f) ++after;
  // The same columns as before, so the dark pixels counted earlier came from the cursor and not
  // from the text or the box.
  EXPECT_EQ(after, 0);  // no cursor once the edit ended
}

TEST_F(UiTest, PreserveAspectFitsTheSpriteInsideTheRectangleByThePivot) {
  auto sprite = Sprite::Create(Texture::Create(200, 100, Color::white()), {0, 0, 200, 100});
  Image* img = CreateImage("Icon", root, sprite);
  img->preserveAspect = true;
  // The 2:1 sprite is limited by the width and becomes 100x50. The spare height of 50 is split by
  // the pivot at 0.5, which moves the bottom from -50 to -25.
  ExpectRectNear(img->DrawingRect({-50, -50, 100, 100}), {-50, -25, 100, 50});
  img->rectTransform()->pivot = {0.5f, 0};
  // With the pivot at the bottom, the spare height is all left above the sprite.
  ExpectRectNear(img->DrawingRect({-50, 0, 100, 100}), {-50, 0, 100, 50});
  // Here the height is the limit: the sprite is 200 wide, and half of the spare 200 goes to the
  // left.
  ExpectRectNear(img->DrawingRect({0, 0, 400, 100}), {100, 0, 200, 100});
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{200, 100}));
}
