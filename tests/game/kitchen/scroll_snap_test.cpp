// The snapping page scrollers on a bare scroll view: nearest pages, turning by a swipe, the wrap-around
// jumps and the mixer's one-page case.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/kitchen/ScrollRectSnap.hpp"
#include "game/kitchen/ScrollRectSnapMixer.hpp"
#include "game/uikit/ui_build.hpp"
#include "tests/support/harness.hpp"

using namespace petnook;

namespace {
template <typename Snap>
struct Pages {
  // Built as a template builds, so the scroller wakes with its page count already set.
  explicit Pages(int screens, float snapSpeed = 0) {
    // The house's camera: swipes are measured in its world units, 100 reference pixels each.
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->orthographicSize = 6.4f;
    canvas = engine::Instantiate([&](engine::Transform*) {
      auto* root = build::Canvas("Canvas");
      auto* view = build::Image(root, "view", "", {60, 300, 500, 300});
      scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
      scroll->vertical = false;
      scroll->movementType = engine::ui::MovementType::Unrestricted;
      auto* content = build::Rect(view->gameObject(), "content", {0, 0, 500, 300});
      scroll->content = engine::ui::RectTransform::Of(content);
      snap = view->gameObject()->AddComponent<Snap>();
      snap->screens = screens;
      snap->snapSpeed = snapSpeed;
      snap->FitContentToScreens();
      return root;
    });
  }
  engine::ui::RectTransform* content() const { return scroll->content.get(); }
  engine::GameObject* canvas;
  engine::ui::ScrollRect* scroll;
  Snap* snap;
};

// A swipe across the view, from x to x + dx (screen pixels), at mid height.
void Swipe(testing_support::Harness& h, float x, float dx) {
  h.Press({x, 450});
  for (int i = 1; i <= 6; ++i) {
    h.Move({x + dx * static_cast<float>(i) / 6, 450});
    h.Frames(1);
  }
  h.Release();
  h.Frames(1);
}
}  // namespace

TEST(ScrollRectSnapTest, PagesArePointsAndTheNearestWinsTheLowerOnATie) {
  testing_support::Harness h;
  Pages<ScrollRectSnap> p(3);
  h.Frames(1);
  p.snap->Init(1);
  EXPECT_EQ(p.snap->points, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_FLOAT_EQ(p.snap->snapSpeed, 2);
  EXPECT_FLOAT_EQ(p.snap->targetH, 0.5f);
  EXPECT_EQ(p.snap->FindNearest(0.25f), 0);
  EXPECT_EQ(p.snap->FindNearest(0.26f), 1);
  EXPECT_EQ(p.snap->FindNearest(0.9f), 2);
  h.Seconds(1);
  EXPECT_FALSE(p.snap->LerpH);
  EXPECT_NEAR(p.scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST(ScrollRectSnapTest, OnePageHasNowhereToTurn) {
  testing_support::Harness h;
  Pages<ScrollRectSnap> p(1);
  h.Frames(1);
  p.snap->Init(0);
  EXPECT_EQ(p.snap->points, (std::vector<float>{0}));
  p.snap->MoveToNext();
  h.Seconds(0.5);
  EXPECT_FLOAT_EQ(p.snap->targetH, 0);
}

TEST(ScrollRectSnapTest, TurningPastTheEndsJumpsTheContentAndWrapsAround) {
  testing_support::Harness h;
  Pages<ScrollRectSnap> p(2);
  h.Frames(1);
  p.snap->Init(0);
  h.Seconds(0.6);
  p.snap->MoveToPrevious();  // on the first page
  EXPECT_FLOAT_EQ(p.content()->anchoredPosition.x, -0.5f * p.content()->sizeDelta.x);
  EXPECT_FLOAT_EQ(p.snap->targetH, 1);
  h.Seconds(1);
  p.snap->MoveToNext();  // on the last page
  EXPECT_FLOAT_EQ(p.content()->anchoredPosition.x, 0.7f * p.content()->sizeDelta.x);
  EXPECT_FLOAT_EQ(p.snap->targetH, 0);
  h.Seconds(1.5);
  EXPECT_NEAR(p.scroll->horizontalNormalizedPosition(), 0, 1e-4f);
}

TEST(ScrollRectSnapTest, ASwipeOfHalfAUnitTurnsAPageAShortOneSpringsBack) {
  testing_support::Harness h;
  Pages<ScrollRectSnap> p(3);
  h.Frames(1);
  p.snap->Init(0);
  h.Seconds(0.6);
  Swipe(h, 400, -120);  // leftward, 1.2 world units: the next page
  EXPECT_FLOAT_EQ(p.snap->targetH, 0.5f);
  h.Seconds(1);
  Swipe(h, 300, -30);  // too short: back to the same page
  EXPECT_FLOAT_EQ(p.snap->targetH, 0.5f);
  h.Seconds(1);
  Swipe(h, 200, 120);  // rightward: the previous page
  EXPECT_FLOAT_EQ(p.snap->targetH, 0);
}

TEST(ScrollRectSnapMixerTest, SetsItselfUpKeepsItsSpeedAndWithOnePageSwitchesTheViewOff) {
  testing_support::Harness h;
  Pages<ScrollRectSnapMixer> two(2, 5);  // set up on page 0 as soon as it exists
  EXPECT_EQ(two.snap->points, (std::vector<float>{0, 1}));
  two.snap->MoveToNext();
  EXPECT_FLOAT_EQ(two.snap->targetH, 1);
  EXPECT_FLOAT_EQ(two.snap->snapSpeed, 5);
  EXPECT_TRUE(two.scroll->enabled());

  two.snap->screens = 1;
  two.snap->Init();
  two.snap->MoveToNext();
  EXPECT_FALSE(two.scroll->enabled());
  EXPECT_FLOAT_EQ(two.snap->targetH, 0);
  two.snap->screens = 2;
  two.snap->Init();
  two.snap->MoveToPrevious();
  EXPECT_TRUE(two.scroll->enabled());
}
