/*
 * Builds the widgets of a shop at the bottom of the screen and hands back raw pointers, so the
 * caller fills in texts and pictures and decides what is shown. A category panel comes from
 * BuildPanel and is then filled by one AddCategoryButton call per button. An item browser comes
 * from BuildBrowser, after which the caller hangs its action buttons and captions on the returned
 * holder. Both start inactive, and taps leave through the callbacks moved into the buttons.
 */
#include "scenes/main/shop_browser.hpp"

#include <algorithm>

namespace petnook::shop_ui {
using namespace build;
using engine::GameObject;
using engine::TextAnchor;

namespace {
// The bottom panel both screens draw on, over the room (the room buttons are hidden meanwhile).
constexpr Box kPanelBox{8, 1036, 704, 190};

// Best fit only shrinks here: the upper limit is the size the label was built with, so a name of
// size 30 may drop to 18 but not grow. minSize must not exceed that size.
engine::ui::Text* fitted(engine::ui::Text* t, int minSize) {
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = minSize;
  t->resizeTextMaxSize = t->fontSize;
  return t;
}

// Made before a screen's buttons so that they draw over it; as a raycast target it also catches
// taps that land between them.
void backdrop(GameObject* parent) {
  Sliced(parent, "Panel", "art/ui/panel", kPanelBox, 56, 56, 56, 56)->raycastTarget = true;
}
}  // namespace

GameObject* Badge(GameObject* parent, const std::string& name, Box box) {
  auto* img = Image(parent, name, "art/ui/badge", box);
  img->raycastTarget = false;
  // The digits take 55% of the badge's height, cut to a whole size: a 40 px box gives 22.
  Label(img->gameObject(), "Count", "0", {0, 0, box.w, box.h}, static_cast<int>(box.h * 0.55f), kWhite,
        TextAnchor::MiddleCenter, true);
  img->gameObject()->SetActive(false);
  return img->gameObject();
}

Browser BuildBrowser(GameObject* parent, const std::string& name, int positions, const std::string& previousName,
                     std::function<void()> previous, const std::string& nextName, std::function<void()> next,
                     const std::string& backName, std::function<void()> back) {
  Browser b;
  b.holder = Fill(parent, name);
  backdrop(b.holder);
  Button(b.holder, previousName, "art/ui/arrow_left", {20, 1076, 100, 110}, std::move(previous));
  Button(b.holder, nextName, "art/ui/arrow_right", {600, 1076, 100, 110}, std::move(next));
  Button(b.holder, backName, "art/ui/button_back", {16, 928, 96, 104}, std::move(back));
  for (int k = 0; k < positions; ++k) {
    // The displays are stacked on one spot between the arrows, so paging means switching which is
    // active. Each pass adds one entry to every list in Browser, which keeps index k on the same
    // display in all of them.
    GameObject* d = Rect(b.holder, "itemDisplay" + std::to_string(k), {128, 1046, 464, 174});
    b.names.push_back(fitted(Label(d, "Name", "", {0, 4, 464, 44}, 30, kInk, TextAnchor::MiddleCenter, true), 18));
    // The level that unlocks it, on a star; the lock when the player's level is below it.
    auto* star = Image(d, "Level", "art/ui/level_star", {0, 58, 96, 96});
    star->raycastTarget = false;
    b.levels.push_back(Label(star->gameObject(), "LevelText", "", {0, 24, 96, 54}, 30, kInk, TextAnchor::MiddleCenter, true));
    auto* lock = Image(d, "Lock", "art/ui/icon_lock", {58, 112, 44, 44});
    lock->raycastTarget = false;
    b.locks.push_back(lock->gameObject());
    // The price tag: the currency and the amount.
    auto* tag = Sliced(d, "PriceTag", "art/ui/tag_price", {106, 78, 150, 56}, 56, 28, 0, 0);
    // The tag ends at x 256 of the display and the action spot starts at 392 - 128 = 264, so the
    // two sit side by side.
    tag->raycastTarget = false;
    auto* icon = Image(tag->gameObject(), "Currency", "art/ui/coin", {8, 6, 40, 40});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    b.currencies.push_back(icon);
    b.prices.push_back(fitted(Label(tag->gameObject(), "Price", "", {52, 2, 92, 48}, 28, kInk, TextAnchor::MiddleLeft, true), 16));
    d->SetActive(false);
    b.displays.push_back(d);
  }
  b.holder->SetActive(false);
  return b;
}

engine::ui::Button* ActionButton(GameObject* parent, const std::string& name, const std::string& caption,
                                 std::function<void()> onClick) {
  auto* face = Sliced(parent, name, "art/ui/button_green_wide", kActionBox, 40, 40, 40, 52);
  auto* b = face->gameObject()->AddComponent<engine::ui::Button>();
  // An empty callback is not added, since calling an empty std::function throws.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  Translated(fitted(Label(face->gameObject(), "Text", caption, {12, 4, kActionBox.w - 24, kActionBox.h - 18}, 34, kWhite,
                          TextAnchor::MiddleCenter, true), 18));
  return b;
}

GameObject* ActionCaption(GameObject* parent, const std::string& name, const std::string& caption,
                          const std::string& tagSprite) {
  // Without a tag sprite the caption starts at its parent's corner, which suits a parent already
  // at the action spot, such as an ActionButton. With one it places itself at kActionBox, so it
  // belongs directly under the browser's holder.
  GameObject* holder;
  if (tagSprite.empty()) {
    holder = Rect(parent, name, {0, 0, kActionBox.w, kActionBox.h});
  } else {
    auto* tag = Sliced(parent, name, tagSprite, kActionBox, 56, 28, 0, 0);
    tag->raycastTarget = false;
    holder = tag->gameObject();
  }
  const float left = tagSprite.empty() ? 12 : 52;
  Translated(fitted(Label(holder, "Text", caption, {left, 4, kActionBox.w - left - 12, kActionBox.h - 18}, 32,
                          tagSprite.empty() ? kWhite : kInk, TextAnchor::MiddleCenter, true), 16));
  return holder;
}

GameObject* BuildPanel(GameObject* parent, const std::string& name, const std::string& title,
                       const std::string& closeName, std::function<void()> close) {
  GameObject* panel = Fill(parent, name);
  auto* ribbon = Sliced(panel, "Title", "art/ui/header_ribbon", {160, 20, 400, 110}, 80, 80, 0, 0);
  ribbon->raycastTarget = false;
  Translated(fitted(Label(ribbon->gameObject(), "Text", title, {70, 12, 260, 66}, 36, kWhite, TextAnchor::MiddleCenter, true), 18));
  backdrop(panel);
  Button(panel, closeName, "art/ui/button_close", {612, 928, 96, 104}, std::move(close));
  panel->SetActive(false);
  return panel;
}

CategoryButton AddCategoryButton(GameObject* panel, int index, int count, const std::string& name,
                                 const std::string& picture, const std::string& caption, const std::string& badgeName,
                                 std::function<void()> onClick) {
  // Evenly across the panel, at most 124 px apart.
  const float w = 112, gap = std::min(12.0f, (680.0f - w * static_cast<float>(count)) / std::max(1, count - 1));
  // Six buttons: the gap is min(12, (680 - 672) / 5) = 1.6, the row is 680 wide and x runs from 20
  // to 588. Five keep the full gap of 12 and start at 56. For a single button the divisor is held
  // at 1 instead of 0, and it lands centred at 304.
  const float total = w * static_cast<float>(count) + gap * static_cast<float>(count - 1);
  const float x = 360 - total / 2 + static_cast<float>(index) * (w + gap);
  CategoryButton c;
  auto* face = Sliced(panel, name, "art/ui/panel_inset", {x, 1052, w, 160}, 32, 32, 32, 32);
  c.button = face->gameObject()->AddComponent<engine::ui::Button>();
  c.button->onClick.AddListener(std::move(onClick));
  c.picture = Image(face->gameObject(), "Picture", picture, {10, 10, w - 20, 100});
  c.picture->preserveAspect = true;
  c.picture->raycastTarget = false;
  Translated(fitted(Label(face->gameObject(), "Text", caption, {4, 116, w - 8, 36}, 20, kInk, TextAnchor::MiddleCenter, true), 12));
  c.badge = Badge(face->gameObject(), badgeName, {w - 30, -10, 40, 40});
  return c;
}

}  // namespace petnook::shop_ui
