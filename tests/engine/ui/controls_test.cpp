/*
 * Drives scroll views, toggles, input fields and layout groups through queued input and direct
 * calls, then checks rectangles, values and recorded callbacks. Scroll, input and layout tests
 * have fixtures that build on UiTest::SetUp; toggles use UiTest directly. Input is queued first
 * and takes effect when frames run, and a changed layout is likewise read after a frame unless the
 * test is about an immediate result. Screen y points up, so a view at y 100 with height 400 has
 * its top edge at 500, and scrolling down a list raises its content.
 */
#include <vector>

#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
// Only queues the text as a single event; the field sees it when the next frame runs, so several
// calls can land in one frame.
void Type(const std::string& text) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = text;
  Input::Queue(e);
}
// Press and release are queued together and arrive in the same frame. The one event is reused, so
// the release carries the same key.
void Key(KeyCode k) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = k;
  Input::Queue(e);
  e.type = InputEvent::Type::KeyUp;
  Input::Queue(e);
}
}  // namespace

// ---- scroll views ----

class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A 300x400 view at (100, 100) over a list 300x1000, starting at the top.
    auto* view = Box("Viewport", {100, 100, 300, 400});
    view->color.a = 0;
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = CreateUiObject("Content", view->transform());
    // Both anchors lie on the view's top edge and span its width, so sizeDelta adds 0 to the 300
    // width and sets the height to 1000. With the pivot at the top, a change of height moves the
    // bottom edge and leaves the top in place.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    scroll->content = content;
    scroll->horizontal = false;
    Frames();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionPlacesTheContent) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // top of the list showing
  EXPECT_NEAR(content->screenRect().yMax(), 500, 1e-3);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->screenRect().y, 100, 1e-3);  // bottom of the list at the bottom of the view
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The list can travel 1000 - 400 = 600, so a quarter up from the end puts its bottom at 100 -
  // 150 = -50.
  EXPECT_NEAR(content->screenRect().y, 100 - 0.25f * 600, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
  Frames(5);  // within bounds: it stays
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
  // A list shorter than the view has nothing to scroll.
  content->sizeDelta.y = 200;
  // The end is asked for, yet a 200 high list in a 400 high view has to come to rest with its top
  // at 500. The frames and the wide tolerance leave time for a movement back.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(60);
  EXPECT_NEAR(content->screenRect().yMax(), 500, 0.5);
}

TEST_F(ScrollTest, DraggingScrollsClampedAndElasticContent) {
  // Without inertia the content must stay where the release left it, so the ten frames after it
  // change nothing.
  scroll->inertia = false;
  Press({250, 300});
  MoveTo({250, 330});
  MoveTo({250, 450});  // the drag starts past the threshold, at 330: content follows by 120
  EXPECT_NEAR(content->screenRect().yMax(), 620, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 600, 1e-3);
  Release({250, 450});
  Frames(10);
  EXPECT_NEAR(content->screenRect().yMax(), 620, 1e-3);

  // Pulled past the top edge: elastic shows part of the pull and springs back after the release.
  scroll->SetVerticalNormalizedPosition(1);
  Press({250, 400});
  MoveTo({250, 300});
  MoveTo({250, 200});
  // How far the list's top hangs below the view's top. It must be more than 0, since the pull
  // shows, and less than the 200 the pointer travelled, since elastic content resists.
  const float over = 500 - content->screenRect().yMax();
  EXPECT_GT(over, 0);
  EXPECT_LT(over, 200);
  Release({250, 200});
  harness->Seconds(1.5);
  EXPECT_NEAR(content->screenRect().yMax(), 500, 0.5);

  // The same pull as before, but now the content may not leave its edge even while the pointer is
  // down.
  scroll->movementType = MovementType::Clamped;
  Press({250, 400});
  MoveTo({250, 300});
  MoveTo({250, 200});
  EXPECT_NEAR(content->screenRect().yMax(), 500, 1e-3);
  Release({250, 200});
}

TEST_F(ScrollTest, FlickKeepsMovingThenStops) {
  Press({250, 200});
  // Ten upward steps of 20 with no pause before the release, so the content still has speed when
  // let go. The list can travel 600, which leaves it room to run on.
  for (int y = 220; y <= 400; y += 20) MoveTo({250, static_cast<float>(y)});
  Release({250, 400});
  const float atRelease = content->screenRect().yMax();
  Frames(10);
  const float later = content->screenRect().yMax();
  EXPECT_GT(later, atRelease + 1);
  harness->Seconds(5);
  // An exact comparison: the speed has to reach zero, not just shrink towards it.
  EXPECT_EQ(scroll->velocity, Vector2{});
}

TEST_F(ScrollTest, ItemsScrolledOutOfTheViewTakeNoTaps) {
  int clicks = 0;
  // With the list at its top the item spans y -500 to -400, far below the view. Scrolled to the
  // end it spans 100 to 200, and the same tap at 150 hits it.
  CountingButton("Item", {0, 0, 300, 100}, &clicks, content);  // the last 100 units of the list
  Tap({250, 150});
  EXPECT_EQ(clicks, 0);  // off the view: clipped
  scroll->SetVerticalNormalizedPosition(0);
  Frames();
  Tap({250, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ScrollbarFollowsAndDrivesTheView) {
  auto* barImg = Box("Scrollbar", {400, 100, 20, 400});
  auto* bar = barImg->gameObject()->AddComponent<Scrollbar>();
  bar->direction = ScrollbarDirection::BottomToTop;
  auto* handle = CreateImage("Handle", barImg->transform());
  handle->rectTransform()->Stretch();
  bar->handleRect = handle->rectTransform();
  scroll->verticalScrollbar = bar;
  Frames(2);
  EXPECT_NEAR(bar->value(), 1, 1e-4);
  // The handle shows the visible share of the list: 400 of 1000 is 0.4, and 0.4 of the 400 long
  // bar is 160. At value 1 it touches the upper end, 500.
  EXPECT_NEAR(bar->size, 0.4f, 1e-4);
  EXPECT_NEAR(handle->rectTransform()->screenRect().height, 160, 1e-3);
  EXPECT_NEAR(handle->rectTransform()->screenRect().yMax(), 500, 1e-3);

  bar->SetValue(0.5f);
  // Read without a frame in between: setting the bar moves the view at once.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  // Dragging the handle to the bottom scrolls to the end of the list.
  const Vector2 grab = handle->rectTransform()->screenCenter();
  Press(grab);
  MoveTo(grab + Vector2{0, -40});
  // The handle has 400 - 160 = 240 of free track and stands halfway, so 120 down is the end.
  // Pulling 400 overshoots, and the value has to stop at 0.
  MoveTo(grab + Vector2{0, -400});
  Release(grab + Vector2{0, -400});
  EXPECT_NEAR(bar->value(), 0, 1e-4);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

// ---- toggles ----

TEST_F(UiTest, ToggleFlipsOnClickAndGroupKeepsOneOn) {
  RectTransform* groupRect = CreateUiObject("Languages", root);
  groupRect->Stretch();
  auto* groupGo = groupRect->gameObject();
  auto* group = groupGo->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    auto* img = Box("T" + std::to_string(i), {static_cast<float>(i) * 100, 0, 80, 80}, groupGo->transform());
    auto* check = CreateImage("Checkmark", img->transform());
    auto* t = img->gameObject()->AddComponent<Toggle>();
    t->graphic = check;
    // Set silently and before the toggle joins the group, so the counters below start from clean
    // zeros.
    t->SetIsOnWithoutNotify(i == 0);
    t->group = group;
    // The index is captured by value because the loop variable is gone by the time a toggle
    // reports.
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
    toggles.push_back(t);
  }
  Frames();
  EXPECT_EQ(toggles[1]->graphic->stateAlpha(), 0);
  Tap({150, 40});
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(toggles[1]->graphic->stateAlpha(), 1);
  EXPECT_EQ(toggles[0]->graphic->stateAlpha(), 0);
  // One tap reports two changes: the second toggle went on and the group turned the first one off.
  // The third was off already and says nothing.
  EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
  Tap({150, 40});  // the only one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  group->allowSwitchOff = true;
  Tap({150, 40});
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());

  // Without a group a toggle just flips.
  auto* solo = Box("Music", {0, 300, 80, 80})->gameObject()->AddComponent<Toggle>();
  // Starts as true so that only the callback can make it false. The toggle is never set here; it
  // begins on, which is why one tap turns it off.
  bool last = true;
  solo->onValueChanged.AddListener([&](bool on) { last = on; });
  Tap({40, 340});
  EXPECT_FALSE(solo->isOn());
  EXPECT_FALSE(last);
  solo->interactable = false;
  Tap({40, 340});
  EXPECT_FALSE(solo->isOn());
}

// ---- input fields ----

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* box = Box("PetName", {100, 600, 400, 80});
    field = box->gameObject()->AddComponent<InputField>();
    text = CreateText("Text", box->transform(), "");
    text->rectTransform()->Stretch();
    placeholder = CreateText("Placeholder", box->transform(), "Name your pet");
    placeholder->rectTransform()->Stretch();
    field->textComponent = text;
    field->placeholder = placeholder;
    // Each report is kept in order, so a test that compares the whole list also fails on a missing
    // or an extra one.
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    Frames();
  }
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapFocusesThenTypingAndBackspaceEditTheText) {
  Type("ignored");
  Frames();
  EXPECT_EQ(field->text(), "");  // not focused yet
  EXPECT_TRUE(placeholder->enabled());

  Tap({300, 640});
  ASSERT_TRUE(field->isFocused());
  Type("Pom");
  Frames();
  Type("sy");
  Frames();
  EXPECT_EQ(field->text(), "Pomsy");
  EXPECT_EQ(text->text, "Pomsy");
  EXPECT_FALSE(placeholder->enabled());
  Key(KeyCode::Backspace);
  Frames(2);
  EXPECT_EQ(field->text(), "Poms");
  // One entry for each edit, holding the full text after it and not just the part typed.
  EXPECT_EQ(changes, (std::vector<std::string>{"Pom", "Pomsy", "Poms"}));

  // Backspace takes whole characters, not bytes.
  Type("\xC3\xA9");  // é
  Frames();
  // é takes two bytes in UTF-8; removing one would leave a broken character behind "Poms".
  Key(KeyCode::Backspace);
  Frames(2);
  EXPECT_EQ(field->text(), "Poms");

  Key(KeyCode::Return);
  Frames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Poms"}));
  // Return took the focus away, so further text must not reach the field.
  Type("x");
  Frames();
  EXPECT_EQ(field->text(), "Poms");
}

// A fast typist's keys can all land in one frame: each one counts, in the order it came.
TEST_F(InputFieldTest, EveryKeyOfAFrameIsAppliedInOrder) {
  Tap({300, 640});
  ASSERT_TRUE(field->isFocused());
  // All of this is queued before a single frame. If Backspace counted once a frame, one letter
  // would go and the field would read "PomsMochi".
  Type("Pomsy");
  for (int i = 0; i < 5; ++i) Key(KeyCode::Backspace);
  Type("Mochi");
  Frames();
  EXPECT_EQ(field->text(), "Mochi") << "five quick backspaces rub out five letters";

  // Step by step: "Mochiab", then "Mochia", then "Mochiac". Applying the text first and the key
  // last would give "Mochiab" instead.
  Type("ab");
  Key(KeyCode::Backspace);
  Type("c");
  Frames();
  EXPECT_EQ(field->text(), "Mochiac") << "a backspace between letters takes the letter before it";

  Type("!");
  Key(KeyCode::Return);
  Type("ignored");
  Frames();
  EXPECT_EQ(field->text(), "Mochiac!") << "what comes after Return is not typed into the field";
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Mochiac!"}));
}

TEST_F(InputFieldTest, CharacterLimitCursorAndTapElsewhere) {
  field->characterLimit = 5;
  Tap({300, 640});
  Type("Fluffy cat");
  Frames();
  EXPECT_EQ(field->text(), "Fluff");
  // The limit holds for text set from code too, and counts characters: six é are 12 bytes, and a
  // cut after five bytes would split the third one.
  field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // six é
  EXPECT_EQ(Utf8Length(field->text()), 5);

  // The cursor blinks while focused.
  bool seenOn = false, seenOff = false;
  // The caret is sampled after each frame, and the run must catch it both shown and hidden.
  for (int i = 0; i < 90; ++i) {
    Frames();
    (field->caretVisible() ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn);
  EXPECT_TRUE(seenOff);
  // Inactive objects are searched as well, so it does not matter in which half of the blink the
  // loop ended.
  EXPECT_NE(GameObject::FindIncludingInactive("Caret"), nullptr);

  Tap({600, 100});  // elsewhere
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(field->caretVisible());
  ASSERT_EQ(ends.size(), 1u);
}

// ---- layout ----

class LayoutTest : public UiTest {
 protected:
  // A 400x100 row at (100, 500) with children 100x30, 50x40 and 80x20.
  void SetUp() override {
    UiTest::SetUp();
    row = CreateUiObject("Row", root);
    row->Place({0, 0}, {100, 500}, {400, 100});
    group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    // 5 at each side and 10 above and below leave 390x80 of the 400x100 row for the children.
    group->padding = {5, 5, 10, 10};
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    const Vector2 sizes[3] = {{100, 30}, {50, 40}, {80, 20}};
    for (int i = 0; i < 3; ++i) {
      RectTransform* c = CreateUiObject("C" + std::to_string(i), row);
      c->sizeDelta = sizes[i];
      kids.push_back(c);
    }
  }
  // Children as (x from the row's left, y from the row's top, width, height).
  std::vector<Rect> Placed() {
    // The layout is brought up to date first, so callers can change the group and read the result
    // straight away.
    Frames();
    std::vector<Rect> out;
    const Rect r = row->screenRect();
    for (auto* k : kids) {
      Rect s = k->screenRect();
      // Screen y grows upward, so the distance from the top is the difference of the two yMax
      // values: a child whose top is at 590 in a row whose top is at 600 gives 10.
      out.push_back({s.x - r.x, r.yMax() - s.yMax(), s.width, s.height});
    }
    return out;
  }
  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> kids;
};

TEST_F(LayoutTest, ChildAlignmentPlacesTheRun) {
  // firstX is 5 for left, 5 + (390 - 250) / 2 = 75 for centre and 5 + 390 - 250 = 145 for right.
  // Heights are aligned child by child: the 30 high one sits at 10, at 10 + 50 / 2 = 35 or at 10 +
  // 50 = 60.
  struct Case {
    TextAnchor alignment;
    float firstX;
    std::vector<float> ys;  // from the top
  };
  // The run is 100 + 50 + 80 + 2 x 10 = 250 wide, inside 390; heights inside 80.
  const std::vector<Case> cases = {
      {TextAnchor::UpperLeft, 5, {10, 10, 10}},
      {TextAnchor::MiddleCenter, 75, {35, 30, 40}},
      {TextAnchor::LowerRight, 145, {60, 50, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    group->childAlignment = c.alignment;
    auto p = Placed();
    EXPECT_NEAR(p[0].x, c.firstX, 1e-3);
    // The second child follows the first's width and one gap, 100 + 10; the third adds 50 + 10 to
    // that.
    EXPECT_NEAR(p[1].x, c.firstX + 110, 1e-3);
    EXPECT_NEAR(p[2].x, c.firstX + 170, 1e-3);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(p[i].y, c.ys[i], 1e-3);
    EXPECT_NEAR(p[1].width, 50, 1e-3);  // sizes kept
  }
}

TEST_F(LayoutTest, ControlledSizesExpandAndTheFitterSizesTheRow) {
  // From here the group sets the sizes, taking widths from the LayoutElements below, which repeat
  // the children's own widths so the sums stay the same.
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandWidth = true;
  group->childForceExpandHeight = true;
  for (size_t i = 0; i < 3; ++i) {
    auto* e = kids[i]->gameObject()->AddComponent<LayoutElement>();
    e->preferredWidth = i == 0 ? 100.0f : i == 1 ? 50.0f : 80.0f;
  }
  auto p = Placed();
  // 140 units left over are shared equally; every child fills the inner height.
  const float extra = (400 - 10 - 230 - 20) / 3.0f;
  // Each share is 140 / 3, about 46.67, so the first child is 146.67 wide and the second starts at
  // 5 + 146.67 + 10 = 161.67.
  EXPECT_NEAR(p[0].width, 100 + extra, 1e-3);
  EXPECT_NEAR(p[1].x, 5 + 100 + extra + 10, 1e-3);
  EXPECT_NEAR(p[2].width, 80 + extra, 1e-3);
  for (auto& r : p) EXPECT_NEAR(r.height, 80, 1e-3);

  kids[1]->gameObject()->SetActive(false);  // inactive children leave the row
  p = Placed();
  // With two children and one gap, 400 - 10 - 180 - 10 = 200 is left, 100 each. The first grows to
  // 200 and the third starts at 215, so the width is read afresh and not taken from the sum above.
  EXPECT_NEAR(p[2].x, 5 + p[0].width + 10, 1e-3);
  // Back in the row before the fitter is tested, whose expected width counts all three children
  // and both gaps.
  kids[1]->gameObject()->SetActive(true);

  auto* fit = row->gameObject()->AddComponent<ContentSizeFitter>();
  // The row shrinks from 400 to the 260 its content asks for, although the children are still set
  // to expand.
  fit->horizontalFit = FitMode::PreferredSize;
  Placed();
  EXPECT_NEAR(row->rect().width, 10 + 230 + 20, 1e-3);
}

TEST_F(ScrollTest, ListFilledThisFrameScrollsByItsLaidOutSize) {
  // The column leaves heights alone, so twelve rows of 100 make the 1200 that the fitter gives the
  // content.
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->childControlHeight = false;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 12; ++i) CreateUiObject("Row" + std::to_string(i), content)->sizeDelta = {300, 100};
  // The call has to lay out the new rows before it places the list. Using the old height of 1000
  // would put the top at 1100, and the later growth to 1200 would push the bottom down to -100,
  // hiding the last two rows.
  scroll->SetVerticalNormalizedPosition(0);  // before any frame laid the list out
  EXPECT_NEAR(content->rect().height, 1200, 1e-3);
  EXPECT_NEAR(content->screenRect().y, 100, 1e-3);
  Frames();
  // The frame's own layout pass must not move the list away from the end again.
  EXPECT_NEAR(content->screenRect().y, 100, 1e-3);
  EXPECT_NEAR(RectTransform::Of(content->GetChild(11))->screenRect().y, 100, 1e-3);  // the last row shows
}
