/*
 * Checks how a RectTransform turns anchors, pivot, position and size into a rectangle, and how
 * writes through its other setters come back as the same values. Elements are built under the
 * fixture's canvas, changed and then read through screenRect, rect or the corners. Many reads come
 * without a frame in between, so the rectangle has to be worked out on demand; localPosition, by
 * contrast, is exchanged with the layout when a frame runs.
 */
#include "tests/engine/ui/ui_fixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
struct RectCase {
  const char* name;
  // Anchors and pivot are fractions, of the parent and of the element itself. sizeDelta is added
  // to the span between the anchors, and anchoredPosition moves the pivot away from its place
  // within that span.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Expected screen rectangles as functions of the screen size (portrait 720x1280 and landscape 1280x720).
  Rect (*expected)(float w, float h);
};

// The last row worked out for 720x1280: the anchors span 360 pixels, and sizeDelta makes the width
// 380. The pivot's place is 180 + 0.25 * 360 = 270, moved by 10 to 280, so the left edge is 280 -
// 0.25 * 380 = 185. Vertically the anchors meet at 640, and the bottom is 640 - 0.75 * 80 = 580.
const RectCase kCases[] = {
    {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
     [](float w, float h) { return Rect{w / 2 - 50, h / 2 - 25, 100, 50}; }},
    {"top-right corner, pivot on the corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
     [](float w, float h) { return Rect{w - 110, h - 70, 100, 50}; }},
    {"bottom-left corner, pivot at the centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 40}, {100, 50},
     [](float, float) { return Rect{10, 15, 100, 50}; }},
    {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
     [](float w, float h) { return Rect{0, 0, w, h}; }},
    {"stretched with sizeDelta shrinking it", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100},
     [](float w, float h) { return Rect{20, 50, w - 40, h - 100}; }},
    {"stretched, pivot bottom-left, moved", {0, 0}, {1, 1}, {0, 0}, {5, 7}, {-40, -100},
     [](float w, float h) { return Rect{5, 7, w - 40, h - 100}; }},
    {"top bar: stretched across, anchored at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120},
     [](float w, float h) { return Rect{0, h - 120, w, 120}; }},
    {"left column of a quarter width", {0, 0}, {0.25f, 1}, {0, 0.5f}, {0, 0}, {0, 0},
     [](float w, float h) { return Rect{0, 0, w / 4, h}; }},
    {"anchors between, pivot off centre", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.75f}, {10, 0}, {20, 80},
     [](float w, float h) { return Rect{w * 0.25f - 5 + 10, h / 2 - 60, w / 2 + 20, 80}; }},
};
}  // namespace

TEST_F(UiTest, AnchorsPivotsAndSizesGiveTheDocumentedRectanglesInBothOrientations) {
  for (bool landscape : {false, true}) {
    Screen::SetOrientation(landscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait);
    // Read after the orientation is set, as the expected rectangles depend on it. Sizes such as
    // 100x50 are expected unchanged in both orientations, so the canvas scale has to be 1 in
    // landscape too.
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    ASSERT_EQ(landscape, w > h);
    for (const RectCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (landscape ? " (landscape)" : " (portrait)"));
      RectTransform* rt = CreateUiObject(c.name, root);
      rt->anchorMin = c.anchorMin;
      rt->anchorMax = c.anchorMax;
      rt->pivot = c.pivot;
      rt->anchoredPosition = c.anchoredPosition;
      rt->sizeDelta = c.sizeDelta;
      // Queries are right before any frame ran, and stay right after the pass wrote localPosition.
      ExpectRectNear(rt->screenRect(), c.expected(w, h));
      Frames();
      ExpectRectNear(rt->screenRect(), c.expected(w, h));
      Vector2 corners[4];
      rt->GetWorldCorners(corners);
      // Corner 0 is the bottom left and corner 2 the opposite one, which is enough to rebuild the
      // rectangle.
      ExpectRectNear({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y}, c.expected(w, h));
      Destroy(rt->gameObject());
    }
  }
}

TEST_F(UiTest, LocalRectIsRelativeToThePivotAndOffsetsRoundTrip) {
  RectTransform* rt = CreateUiObject("R", root);
  rt->pivot = {0.25f, 0.75f};
  rt->sizeDelta = {200, 100};
  // The pivot is the origin, so the rectangle starts at -0.25 * 200 = -50 and -0.75 * 100 = -75.
  ExpectRectNear(rt->rect(), {-50, -75, 200, 100});

  // Offsets are the corners' distances from the anchor corners.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  // The anchors have to be in place first, since the offsets are measured from them.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
  // The insets add up: 10 + 30 are lost from the width and 20 + 40 from the height.
  ExpectRectNear(rt->screenRect(), {10, 20, 720 - 40, 1280 - 60});
  // The same rectangle survives a pivot-preserving resize through sizeDelta.
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_NEAR(rt->rect().width, 300, 1e-3);

  // An inset of 15 from the right edge puts xMax at 705, and the width of 60 puts the left edge at
  // 645.
  rt->SetInsetAndSizeFromParentEdge(Edge::Right, 15, 60);
  EXPECT_NEAR(rt->screenRect().xMax(), 720 - 15, 1e-3);
  EXPECT_NEAR(rt->screenRect().width, 60, 1e-3);
  rt->SetInsetAndSizeFromParentEdge(Edge::Top, 25, 40);
  EXPECT_NEAR(rt->screenRect().yMax(), 1280 - 25, 1e-3);
  EXPECT_NEAR(rt->screenRect().height, 40, 1e-3);
}

TEST_F(UiTest, NestedRectanglesFollowTheirParentsSize) {
  RectTransform* panel = CreateUiObject("Panel", root);
  panel->Place({0, 0}, {100, 200}, {400, 300});
  RectTransform* child = CreateUiObject("Child", panel);
  child->anchorMin = {0.5f, 0};
  child->anchorMax = {1, 1};
  child->sizeDelta = {-20, -20};
  // The panel spans x 100 to 500, so the child's anchors span 300 to 500. Taking 20 off around the
  // centre leaves 310 to 490, and 210 to 490 vertically.
  ExpectRectNear(child->screenRect(), {310, 210, 180, 280});
  panel->sizeDelta = {600, 300};  // the child's anchors stretch with it
  // The panel now reaches x = 700, so the anchors span 400 to 700 and the width becomes 300 - 20.
  ExpectRectNear(child->screenRect(), {410, 210, 280, 280});
}

TEST_F(UiTest, CanvasScalesFromTheReferenceResolution) {
  RectTransform* rt = CreateUiObject("R", root);
  rt->sizeDelta = {100, 100};
  Screen::width = 1440;
  Screen::height = 2560;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // At scale 2 the 100 units cover 200 pixels around the screen's centre at (720, 1280).
  ExpectRectNear(rt->screenRect(), {620, 1180, 200, 200});
  ExpectRectNear(root->rect(), {-360, -640, 720, 1280});  // the canvas stays 720x1280 units

  Screen::width = 720;
  Screen::height = 1440;  // a taller phone: width or height decides
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1440.0f / 1280.0f);
  canvas->matchWidthOrHeight = 0.5f;
  // Halfway is the geometric mean of the two ratios, about 1.0607, not their average of 1.0625;
  // the tolerance is tight enough to tell them apart.
  EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(1440.0f / 1280.0f), 1e-5);

  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas->constantScaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST_F(UiTest, WritingLocalPositionMovesTheAnchoredPosition) {
  RectTransform* rt = CreateUiObject("R", root);
  rt->Place({0, 0}, {10, 10}, {50, 50});
  Frames();
  // localPosition is relative to the parent's pivot (the canvas centre).
  EXPECT_FLOAT_EQ(rt->localPosition.x, 10 - 360);
  // Needs the frame before it, which fills in localPosition. The frame after it carries the change
  // back into anchoredPosition, 10 + 100 = 110.
  rt->localPosition.x += 100;
  Frames();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 110);
  ExpectRectNear(rt->screenRect(), {110, 10, 50, 50});

  // Moving to another parent keeping the screen position.
  RectTransform* panel = CreateUiObject("Panel", root);
  panel->Place({1, 1}, {-100, -100}, {300, 300});
  Frames();
  // The new parent has another origin, so the anchored position must change for the element to
  // stay where it is on the screen.
  rt->SetParent(panel, true);
  Frames();
  ExpectRectNear(rt->screenRect(), {110, 10, 50, 50});
  rt->SetPosition({200, 300, 0});  // world = screen pixels for an overlay canvas
  Frames();
  EXPECT_NEAR(rt->screenRect().x, 200, 1e-3);
  EXPECT_NEAR(rt->screenRect().y, 300, 1e-3);
}

TEST_F(UiTest, RotatedAndScaledRectanglesMapCornersAndPoints) {
  RectTransform* wheel = CreateUiObject("Wheel", root);
  wheel->sizeDelta = {400, 40};  // a long thin bar through the centre
  wheel->SetLocalEulerAngles({0, 0, 90});
  Frames();
  const Vector2 c{360, 640};
  // Turned upright, the bar reaches 200 pixels up but only 20 sideways. If the rotation were
  // ignored, both answers would be reversed.
  EXPECT_TRUE(wheel->ContainsScreenPoint(c + Vector2{0, 150}));
  EXPECT_FALSE(wheel->ContainsScreenPoint(c + Vector2{150, 0}));
  // For a rotated element, screenRect is the upright box around its corners.
  ExpectRectNear(wheel->screenRect(), {340, 440, 40, 400}, 0.05f);

  wheel->SetLocalEulerAngles({0, 0, 0});
  wheel->localScale = {0.5f, 2, 1};
  // Scaling works about the centred pivot: 400 * 0.5 = 200 wide from 360 - 100, and 40 * 2 = 80
  // high from 640 - 40.
  ExpectRectNear(wheel->screenRect(), {260, 600, 200, 80});
}
