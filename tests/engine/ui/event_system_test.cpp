/*
 * Drives the UI event system from the outside: the tests build buttons on the fixture's canvas,
 * queue pointer events and read counters that the click listeners raise. Press, MoveTo and Release
 * each queue one event and run one frame, so a Tap takes two frames and its result can be read
 * straight after it. Most checks turn on where the pointer lies relative to overlapping
 * rectangles, given in pixels from the bottom left. The last test goes through ClickAsPlayer
 * instead, which either clicks or refuses and says why.
 */
#include <functional>
#include <vector>

#include "engine/ui/player_click.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
// Records drag events with the pointer positions they carried.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler {
 public:
  std::vector<std::string> log;
  std::vector<Vector2> positions;
  void OnBeginDrag(PointerEventData& d) override { log.push_back("begin"); positions.push_back(d.position); }
  void OnDrag(PointerEventData& d) override { log.push_back("drag"); positions.push_back(d.position); }
  void OnEndDrag(PointerEventData& d) override { log.push_back("end"); positions.push_back(d.position); }
  // Logs no position, so after a drag with a drop `positions` is one entry shorter than `log`, and
  // the two can't be matched by index.
  void OnDrop(PointerEventData&) override { log.push_back("drop"); }
};

// Reads the raw pointer in Update, as the pet's touch handling does.
class RawPointerReader : public Component {
 public:
  int downs = 0, overUiDowns = 0;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) {
      ++downs;
      // Asked in the same Update that sees the press, so the answer belongs to that press and
      // overUiDowns can't exceed downs.
      if (EventSystem::IsPointerOverUI()) ++overUiDowns;
    }
  }
};
}  // namespace

TEST_F(UiTest, TopmostElementTakesTheTapAndWhatCannotActStillBlocksIt) {
  // setup changes only the top button, before any tap. The two counts are what one tap in the
  // overlap must leave behind, so 0 and 0 means the top one blocked the tap without acting on it.
  struct Case {
    const char* name;
    std::function<void(Button* top)> setup;
    int bottomClicks, topClicks;
  };
  // What decides is the image, not the button: while the top image can be hit, the tap stops there
  // even if the button can't act. Only an inactive object, an image that is disabled or not a
  // raycast target, or a group that doesn't block raycasts lets the tap fall through to the bottom
  // one.
  const std::vector<Case> cases = {
      {"both usable: the later sibling is on top", [](Button*) {}, 0, 1},
      {"top not interactable: swallows the tap", [](Button* b) { b->interactable = false; }, 0, 0},
      {"top under a non-interactable group: swallows the tap",
       [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
      {"top's button component disabled: its image still blocks", [](Button* b) { b->SetEnabled(false); }, 0, 0},
      {"top fully transparent: still blocks", [](Button* b) { b->GetComponent<Image>()->color.a = 0; }, 0, 1},
      {"top inactive: the one below gets it", [](Button* b) { b->gameObject()->SetActive(false); }, 1, 0},
      {"top's raycastTarget off: the one below gets it", [](Button* b) { b->GetComponent<Image>()->raycastTarget = false; }, 1, 0},
      {"top's image disabled: the one below gets it", [](Button* b) { b->GetComponent<Image>()->SetEnabled(false); }, 1, 0},
      {"top's group lets taps through", [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int bottom = 0, top = 0;
    Button* a = CountingButton("Bottom", {100, 100, 200, 200}, &bottom);
    Button* b = CountingButton("Top", {150, 150, 200, 200}, &top);
    c.setup(b);
    // Bottom spans 100 to 300 on both axes and Top 150 to 350, so (200, 200) lies in both.
    Tap({200, 200});
    EXPECT_EQ(bottom, c.bottomClicks);
    EXPECT_EQ(top, c.topClicks);
    Tap({120, 120});  // only the bottom one is there
    // Counted on top of the first tap's result, to show that the change made to Top left Bottom
    // working.
    EXPECT_EQ(bottom, c.bottomClicks + 1);
    // The listeners point at this pass's local counters, and the next case puts its buttons in the
    // same places. Buttons left behind would stand in the way of its taps and could write to
    // counters that no longer exist.
    Destroy(a->gameObject());
    Destroy(b->gameObject());
    Frames();
  }
}

TEST_F(UiTest, HigherSortingCanvasIsOnTopWhateverTheOrderOfCreation) {
  int low = 0, high = 0;
  Canvas* over = CreateCanvas("Popup", 10);
  CountingButton("OnPopup", {100, 100, 200, 200}, &high, over->rectTransform());
  CountingButton("OnMain", {100, 100, 200, 200}, &low);  // created later, on the lower canvas
  Tap({150, 150});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
  // Changes the order on a live canvas: the popup drops below the main one, so the same tap now
  // reaches OnMain.
  over->sortingOrder = -1;
  Tap({150, 150});
  EXPECT_EQ(low, 1);

  // A canvas inside a tree draws and takes taps at its own order only when it overrides the sorting.
  int nested = 0;
  RectTransform* holder = CreateUiObject("Holder", root);
  holder->SetAsFirstSibling();  // under "OnMain" in hierarchy order
  holder->Stretch();
  auto* inner = holder->gameObject()->AddComponent<Canvas>();
  CountingButton("Nested", {100, 100, 200, 200}, &nested, holder);
  // The inner canvas doesn't override sorting yet, so sibling order still holds: OnMain lies above
  // Holder and low goes from 1 to 2.
  Tap({150, 150});
  EXPECT_EQ(low, 2);
  inner->overrideSorting = true;
  // With the override on, order 5 lifts Nested above the main canvas although Holder is still the
  // first sibling.
  inner->sortingOrder = 5;
  Tap({150, 150});
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(low, 2);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameElement) {
  int a = 0, b = 0;
  CountingButton("A", {0, 0, 100, 100}, &a);
  CountingButton("B", {200, 0, 100, 100}, &b);
  // A spans x 0 to 100 and B 200 to 300, so the pointer goes down on A and comes up on B.
  Press({50, 50});
  MoveTo({250, 50});
  Release({250, 50});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // Leaving and coming back before the release still clicks.
  Press({50, 50});
  MoveTo({250, 50});
  // Returns to (60, 50), not to the exact press point: being over the same element is enough. The
  // test adds no drag handler here, so the long way round doesn't cost the click, unlike in the
  // drag test below.
  MoveTo({60, 50});
  Release({60, 50});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // A press on nothing released on a button clicks nothing.
  Press({500, 500});
  Release({50, 50});
  EXPECT_EQ(a, 1);
}

TEST_F(UiTest, LabelOverAButtonPassesTheTapToTheButton) {
  int clicks = 0;
  Button* b = CountingButton("Play", {100, 100, 300, 100}, &clicks);
  Text* label = CreateText("Text", b->transform(), "Play");
  // Stretched over the whole button, the label is sure to lie under the tap at (250, 150).
  label->rectTransform()->Stretch();
  label->raycastTarget = true;  // even a tappable label hands the click to its button
  Tap({250, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ListenersAreAddedAndAllRemoved) {
  int first = 0, second = 0;
  Button* b = CountingButton("B", {0, 0, 100, 100}, &first);
  b->onClick.AddListener([&] { ++second; });
  Tap({50, 50});
  EXPECT_EQ(first + second, 2);
  // Also drops the listener that CountingButton added, which is why the sum stays at 2 instead of
  // growing by one.
  b->onClick.RemoveAllListeners();
  Tap({50, 50});
  EXPECT_EQ(first + second, 2);
}

TEST_F(UiTest, PressedAndDisabledLooksTintTheTargetGraphic) {
  int clicks = 0;
  Button* b = CountingButton("B", {0, 0, 100, 100}, &clicks);
  Image* img = b->GetComponent<Image>();
  // Held without a release, so that the pressed look can be read between the two events.
  Press({50, 50});
  EXPECT_EQ(b->currentSelectionState(), SelectionState::Pressed);
  EXPECT_EQ(img->stateTint(), b->colors.pressedColor);
  MoveTo({300, 300});  // dragged off: no longer looks pressed
  EXPECT_EQ(img->stateTint(), b->colors.normalColor);
  Release({300, 300});
  b->interactable = false;
  // The look is read a frame after `interactable` is written, so the tint need not change at the
  // moment of the write.
  Frames();
  EXPECT_EQ(img->stateTint(), b->colors.disabledColor);
  EXPECT_EQ(img->color, Color::white());  // the game's colour is untouched
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DragEventsCarryThePointerAndCancelTheClickBelow) {
  int clicks = 0;
  auto* panel = Box("Panel", {0, 0, 400, 400});
  // The handlers sit on the panel while the press lands on its child button, so the drag has to
  // find its way up to the parent.
  auto* probe = panel->gameObject()->AddComponent<DragProbe>();
  CountingButton("Item", {50, 50, 100, 100}, &clicks, panel->transform());

  Press({100, 100});
  MoveTo({104, 100});  // under the threshold: no drag yet
  EXPECT_TRUE(probe->log.empty());
  MoveTo({130, 100});
  MoveTo({160, 120});
  Release({160, 120});
  // The release at (160, 120) is still over the 400 by 400 panel, so the panel is its own drop
  // target, and the drop arrives before the end.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"begin", "drag", "drag", "drop", "end"}));
  // The drag begins with the position that crossed the threshold, 30 pixels from the press, not
  // with the press point (100, 100).
  EXPECT_EQ(probe->positions.front(), (Vector2{130, 100}));
  EXPECT_EQ(probe->positions.back(), (Vector2{160, 120}));
  EXPECT_EQ(clicks, 0);  // the drag was the panel's, so the button's press was cancelled

  probe->log.clear();
  Tap({100, 100});  // a plain tap still clicks and starts no drag
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(probe->log.empty());
}

TEST_F(UiTest, RawPointerStaysReadableBesideTheEventSystem) {
  int clicks = 0;
  CountingButton("B", {0, 0, 100, 100}, &clicks);
  auto* reader = GameObject::Create("Pet")->AddComponent<RawPointerReader>();
  Tap({50, 50});
  Tap({500, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reader->downs, 2);        // both presses reached the raw input
  EXPECT_EQ(reader->overUiDowns, 1);  // and only the first was over UI
  // The last tap was at (500, 500), where the canvas has no graphic.
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(UiTest, MaskedOutPartsTakeNoTaps) {
  int clicks = 0;
  auto* view = Box("Viewport", {0, 0, 200, 200});
  view->gameObject()->AddComponent<RectMask2D>();
  CountingButton("Item", {150, 0, 200, 100}, &clicks, view->transform());  // half outside the view
  // The viewport ends at x = 200 and the item spans 150 to 350, so 180 lies in both while 300 lies
  // in the item alone.
  Tap({180, 50});
  EXPECT_EQ(clicks, 1);
  Tap({300, 50});  // drawn there without the mask, but clipped away
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ClickAsPlayerClicksOnlyWhatAPlayerCouldTap) {
  int clicks = 0;
  Button* b = CountingButton("StartGame", {100, 100, 200, 100}, &clicks);
  CreateText("Text", b->transform(), "Start")->rectTransform()->Stretch();
  std::string why;
  ASSERT_TRUE(ClickAsPlayer(b->gameObject(), &why)) << why;
  // Two frames run before the count is read, as many as Tap needs for its press and release.
  Frames(2);
  EXPECT_EQ(clicks, 1);
  // The centre is 100 + 200 / 2 across and 100 + 100 / 2 up.
  EXPECT_EQ(ScreenCenterOf(b->gameObject()), (Vector2{200, 150}));

  // undo must restore exactly what hide changed: the cases share one button, and a leftover state
  // could make a later case fail for the wrong reason.
  struct Case {
    const char* name;
    std::function<void()> hide, undo;
    const char* reason;
  };
  // Covers the whole 720x1280 screen and comes after the button, so it lies on top. It stays
  // inactive except in the "covered" case.
  GameObject* cover = Box("Popup", {0, 0, 720, 1280})->gameObject();
  cover->SetActive(false);
  auto* group = b->gameObject()->AddComponent<CanvasGroup>();
  const std::vector<Case> cases = {
      {"inactive", [&] { b->gameObject()->SetActive(false); }, [&] { b->gameObject()->SetActive(true); }, "inactive"},
      {"not interactable", [&] { b->interactable = false; }, [&] { b->interactable = true; }, "not interactable"},
      {"transparent group", [&] { group->alpha = 0; }, [&] { group->alpha = 1; }, "alpha is zero"},
      {"covered", [&] { cover->SetActive(true); }, [&] { cover->SetActive(false); }, "covered at its centre"},
      {"off screen", [&] { b->rectTransform()->anchoredPosition.x = -500; }, [&] { b->rectTransform()->anchoredPosition.x = 100; },
       "off the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hide();
    EXPECT_FALSE(ClickAsPlayer(b->gameObject(), &why));
    // The reason is checked as well as the refusal, so a case can't pass because something else
    // stood in the way.
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    // Gives a click that was sent despite the refusal time to show up in the count.
    Frames(2);
    EXPECT_EQ(clicks, 1);
    c.undo();
  }
  EXPECT_TRUE(ClickAsPlayer(b->gameObject(), &why)) << why;
  Frames(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(ClickAsPlayer(nullptr, &why));
}
