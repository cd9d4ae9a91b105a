/*
 * Checks text from measurement to pixels. The first two tests work on numbers alone: how a string
 * breaks into lines and which font size fits a box. The others draw through the fixture's
 * offscreen renderer and count coloured pixels, with y running up from the bottom row. Pass
 * callbacks run while a frame is being captured, so a test changes what is drawn by altering
 * captured variables or adding the pass again before the next shot.
 */
#include "engine/render/text_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

TEST(TextLayout, WrapsAtWordsWithinTheWidthAndKeepsExplicitBreaks) {
  const TextStyle style{.size = 30};
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const TextLayout one = LayoutText(text, style, 0);
  ASSERT_EQ(one.lines.size(), 1u);
  // Two lines of at most 1/2.5 of the full width hold about 0.8 of the text, so at least three are
  // needed.
  const TextLayout wrapped = LayoutText(text, style, one.width / 2.5f);
  EXPECT_GE(wrapped.lines.size(), 3u);
  std::string joined;
  for (const auto& l : wrapped.lines) {
    EXPECT_LE(l.width, one.width / 2.5f);
    // Joining with one space restores the text only if the space at each break belongs to neither
    // line.
    joined += (joined.empty() ? "" : " ") + l.text;
  }
  EXPECT_EQ(joined, text);
  EXPECT_NEAR(wrapped.height, wrapped.lineHeight * wrapped.lines.size(), 1e-3f);

  const TextLayout broken = LayoutText("a\nb\n\nc", style, 1000);
  // "a", "b", an empty line and "c": two breaks in a row keep the blank line between them.
  EXPECT_EQ(broken.lines.size(), 4u);
  TextStyle noWrap = style;
  noWrap.wrap = false;
  EXPECT_EQ(LayoutText(text, noWrap, 50).lines.size(), 1u);
  EXPECT_GT(MeasureText("Bold", {.size = 30, .style = FontStyle::Bold}).x, MeasureText("Bold", style).x);
  EXPECT_EQ(MeasureText("", style), Vector2(0, 0));
}

TEST(TextLayout, BestFitIsTheLargestSizeThatFits) {
  const TextStyle style{.size = 10};
  const Vector2 box{300, 80};
  const std::string text = "Sorry, you dont have enought coins to buy this item!";
  const int size = BestFitSize(text, style, box, 10, 60);
  // Strictly between the limits, so that the size was decided by the box and size + 1 was still
  // allowed.
  ASSERT_GT(size, 10);
  ASSERT_LT(size, 60);
  auto fits = [&](int s) {
    TextStyle t = style;
    t.size = s;
    const Vector2 m = MeasureText(text, t, box.x);
    return m.x <= box.x + 0.5f && m.y <= box.y + 0.5f;
  };
  EXPECT_TRUE(fits(size));
  EXPECT_FALSE(fits(size + 1));
  EXPECT_EQ(BestFitSize("Hi", style, box, 10, 30), 30) << "short text takes the largest size";
  EXPECT_EQ(BestFitSize(text, style, {5, 5}, 12, 40), 12) << "nothing fits: the smallest";
}

TEST_F(RenderTest, AlignmentPlacesTextInItsBoxAndStaticLabelsComeFromTheCache) {
  auto draw = [](TextAnchor a) {
    return [a](Renderer& r) { r.DrawText("Coins", {0, 0, 720, 1280}, {.size = 48, .alignment = a}, Color::white()); };
  };
  auto brightIn = [](const Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += p.GetPixel(x, y).r > 0.8f;
    return n;
  };
  struct Case { TextAnchor anchor; int x0, y0, x1, y1; };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 1180, 200, 1280},
                        {TextAnchor::MiddleCenter, 260, 590, 460, 690},
                        {TextAnchor::LowerRight, 520, 0, 720, 100}};
  for (const Case& c : cases) {
    // The name is the same each time round, and the whole-screen count below holds only if the
    // previous anchor's label is no longer drawn.
    AddPass("label", 1, draw(c.anchor));
    const Picture p = Shot();
    const int inside = brightIn(p, c.x0, c.y0, c.x1, c.y1);
    EXPECT_GT(inside, 200) << static_cast<int>(c.anchor);
    EXPECT_EQ(brightIn(p, 0, 0, 720, 1280), inside) << "nothing outside the expected corner";
  }
  // The last label again, unchanged: its one string was already drawn in the loop, hence one hit
  // and no miss.
  Shot();
  const auto& stats = renderer->lastFrameStats();
  EXPECT_EQ(stats.textCacheMisses, 0);
  EXPECT_EQ(stats.textCacheHits, 1);
}

// Far more distinct lines than the text page holds, within one frame and over many frames: every line
// still shows, and a label drawn afterwards is right.
TEST_F(RenderTest, ManyDistinctLabelsNeverShowTheWrongText) {
  int frame = 0;
  // `frame` is captured by reference, so each shot draws new strings: "Score 0" to "Score 399",
  // then "Score 1000" to "Score 1399", and so on.
  AddPass("labels", 1, [&](Renderer& r) {
    for (int i = 0; i < 400; ++i)
      r.DrawText("Score " + std::to_string(frame * 1000 + i), {0, 100, 720, 100}, {.size = 60}, Color::white());
    // Covers the scores, which differ between frames, so that whole pictures can be compared.
    r.FillRect({0, 0, 720, 1280}, Color::black());
    r.DrawText("Coins", {0, 0, 720, 1280}, {.size = 48, .alignment = TextAnchor::UpperLeft}, Color::white());
  });
  Picture reference;
  for (frame = 0; frame < 3; ++frame) {
    const Picture p = Shot();
    if (frame == 0) reference = p;
    EXPECT_EQ(p.pixels, reference.pixels) << "frame " << frame;
  }
  int bright = 0;
  for (int y = 1180; y < 1280; ++y)
    for (int x = 0; x < 200; ++x) bright += reference.GetPixel(x, y).r > 0.8f;
  // Equal frames could also be equally blank; this shows that the label is there.
  EXPECT_GT(bright, 200);
}

// Text in the world sits centred on its object at its size in world units, outlined around the letters.
TEST_F(RenderTest, WorldTextIsCentredOnItsObjectWithItsOutline) {
  MakeCamera(Color::black());
  auto* go = GameObject::Create("Number");
  go->transform()->localPosition = {1, 1, 0};
  auto* t = go->AddComponent<TextRenderer>();
  t->text = "8";
  t->size = 1;  // 128 pixels: the camera shows 10 units on 1280
  t->outlineColor = Color::red();
  t->outlineWidth = 0.05f;
  const Picture p = Shot();
  double sx = 0, sy = 0;
  int white = 0, red = 0, minY = 100000, maxY = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Color c = p.GetPixel(x, y);
      // Edge pixels blended between white and red fall outside both tolerances and are not
      // counted.
      if (Near(c, Color::white(), 0.1f)) {
        ++white;
        sx += x;
        sy += y;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      } else if (Near(c, Color::red(), 0.1f)) {
        ++red;
      }
    }
  // Stops here when too little was found, as the averages below divide by this count.
  ASSERT_GT(white, 200);
  EXPECT_GT(red, white / 4) << "an outline round the letters";
  // One unit right of the centre of a 720-pixel-wide screen: 360 + 128 = 488.
  EXPECT_NEAR(sx / white, 360 + 128, 6);
  EXPECT_NEAR(sy / white, 640 + 128, 12);
  EXPECT_NEAR(maxY - minY, 128 * 0.73, 16) << "a digit stands about three quarters of the font size";
}
