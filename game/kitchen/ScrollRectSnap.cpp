/*
 * Turns a horizontal scroll view into pages that snap into place. SetUpPages spreads the pages'
 * stop points over the normalised range 0 to 1; the arrows, swipes and ShowPage then only choose
 * targetH and set LerpH, and Update does the moving until the target is reached. SetUpPages has to
 * run first, because turning does nothing while `points` is empty.
 */
#include "game/kitchen/ScrollRectSnap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace petnook {

namespace {
// Without a main camera the screen position is used unchanged, so swipe lengths are then measured
// in screen units.
engine::Vector3 toWorld(engine::Vector2 screen) {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

}  // namespace

void ScrollRectSnap::SetUpPages(int target) {
  scroll = GetComponent<engine::ui::ScrollRect>();
  if (scroll) scroll->inertia = true;
  LerpH = true;
  // One page has nowhere to turn: its only point is the start.
  stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 0;
  points.assign(static_cast<size_t>(std::max(screens, 1)), 0);
  for (size_t i = 0; i < points.size(); ++i) points[i] = static_cast<float>(i) * stepSize;
  // Needs the points filled in above, as FindNearest searches them.
  dragStartNearest = FindNearest(Position());
  target = std::clamp(target, 0, static_cast<int>(points.size()) - 1);
  targetH = points[static_cast<size_t>(target)];
}

void ScrollRectSnap::Init(int x) {
  SetUpPages(x);
  // The speed is in normalised units per second: at 2 the whole range takes half a second, and one
  // page out of three a quarter.
  snapSpeed = 2;
}

float ScrollRectSnap::Position() const { return scroll ? scroll->horizontalNormalizedPosition() : 0; }

void ScrollRectSnap::Update() {
  if (!LerpH || !scroll) return;
  const float now = engine::Mathf::MoveTowards(Position(), targetH, snapSpeed * engine::Time::deltaTime());
  scroll->SetHorizontalNormalizedPosition(now);
  // Either test ends the move, so it also stops when the scroll view reports a position other than
  // the one just set.
  if (engine::Mathf::Approximately(Position(), targetH) || engine::Mathf::Approximately(now, targetH)) {
    LerpH = false;
    // A normalised position carries a rounding error of a hair: a hair left of a whole pixel draws the page
    // a pixel off, with a seam through its sliced buttons.
    if (engine::ui::RectTransform* content = scroll->content.get()) {
      content->anchoredPosition.x = std::round(content->anchoredPosition.x);
      content->ForceUpdateRectTransforms();
    }
  }
}

// On a tie the lower page wins, and without points the result is 0, which is no valid index then;
// callers check for empty points before using it.
int ScrollRectSnap::FindNearest(float position) const {
  int nearest = 0;
  float best = INFINITY;
  for (size_t i = 0; i < points.size(); ++i) {
    const float d = std::fabs(points[i] - position);
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void ScrollRectSnap::JumpContent(float shareOfWidth) {
  engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) return;
  content->anchoredPosition = {shareOfWidth * content->sizeDelta.x, content->anchoredPosition.y};
  content->ForceUpdateRectTransforms();
}

void ScrollRectSnap::MoveToNext() {
  if (MayTurn()) TurnFrom(FindNearest(Position()), true);
}

void ScrollRectSnap::MoveToPrevious() {
  if (MayTurn()) TurnFrom(FindNearest(Position()), false);
}

// Past either end the pages wrap round: the content is first shifted by a share of its width, and
// Update slides on from there to the opposite end. With content 1200 wide, going forward from the
// last page puts it at x = 840 before it moves to the first.
void ScrollRectSnap::TurnFrom(int page, bool forward) {
  if (points.empty()) return;
  const int last = static_cast<int>(points.size()) - 1;
  if (forward && page < last) {
    targetH = points[static_cast<size_t>(page + 1)];
  } else if (forward) {
    JumpContent(0.7f);
    targetH = points.front();
  } else if (page > 0) {
    targetH = points[static_cast<size_t>(page - 1)];
  } else {
    JumpContent(-0.5f);
    targetH = points.back();
  }
  LerpH = true;
}

void ScrollRectSnap::SnapBackToSame() {
  if (points.empty()) return;
  targetH = points[static_cast<size_t>(FindNearest(Position()))];
  LerpH = true;
}

void ScrollRectSnap::ShowPage(int page) {
  if (points.empty()) return;
  targetH = points[static_cast<size_t>(std::clamp(page, 0, static_cast<int>(points.size()) - 1))];
  LerpH = true;
}

// Makes the content one view width per screen, so four screens in a view 300 wide give 1200. Both
// horizontal anchors lie on the left edge, which makes sizeDelta.x the full width that JumpContent
// multiplies; the height follows the parent.
void ScrollRectSnap::FitContentToScreens() {
  if (!scroll) scroll = GetComponent<engine::ui::ScrollRect>();
  engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  engine::ui::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
  if (!content || !view) return;
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {view->rect().width * static_cast<float>(std::max(screens, 1)), 0};
  content->anchoredPosition = {0, 0};
  content->ForceUpdateRectTransforms();
}

void ScrollRectSnap::OnBeginDrag(engine::ui::PointerEventData& data) {
  startPos = toWorld(data.position);
  // The finger carries the content along, often past the middle: the page turned is counted from the one
  // the swipe began on (or was snapping to), not from where the content is let go.
  dragStartNearest = FindNearest(LerpH ? targetH : Position());
}

void ScrollRectSnap::OnEndDrag(engine::ui::PointerEventData& data) {
  endPos = toWorld(data.position);
  // The distance counts vertical movement too, but the direction comes from x alone: a finger
  // moving left turns forward. A shorter drag returns to the page nearest to where the content was
  // let go.
  if (engine::Vector2::Distance({startPos.x, startPos.y}, {endPos.x, endPos.y}) > kTurnDistance) {
    if (MayTurn()) TurnFrom(dragStartNearest, startPos.x > endPos.x);
  } else {
    SnapBackToSame();
  }
  startPos = endPos = {};
}

}  // namespace petnook
