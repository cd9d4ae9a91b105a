#pragma once
// A snapping page scroller for a horizontal scroll view made of pages (the food shop's pages of slots):
// a swipe of more than half a world unit turns one page, a shorter one springs back, and turning past the
// last page (or before the first) wraps around with a jump of the content.
//
// It sits beside the engine::ui::ScrollRect it drives and receives the same drag events.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_data.hpp"

namespace engine::ui {
class ScrollRect;
}

namespace petnook {

class ScrollRectSnap : public engine::Component, public engine::ui::IBeginDragHandler, public engine::ui::IEndDragHandler {
 public:
  std::vector<float> points;  // each page's horizontal normalised position
  int screens = 1;
  float snapSpeed = 0;
  float stepSize = 0;
  engine::ui::ScrollRect* scroll = nullptr;
  bool LerpH = false;
  float targetH = 0;
  int dragStartNearest = 0;
  engine::Vector3 startPos{}, endPos{};
  static constexpr float kTurnDistance = 0.5f;  // world units

  // Sets the pages up and heads for page x.
  void Init(int x);
  void Update() override;
  // The page nearest to the view's position; the lower one on a tie.
  int FindNearest(float position) const;
  virtual void MoveToNext();
  virtual void MoveToPrevious();
  void SnapBackToSame();
  // Heads for a page (the arrows of a view that has its own way of paging).
  void ShowPage(int page);
  // The page the view is on or heading for.
  int TargetPage() const { return FindNearest(targetH); }
  // Makes the content one view wide per page (a list with a page count of its own).
  void FitContentToScreens();

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  // Whether the view may turn at all (the mixer's needs two pages).
  virtual bool MayTurn() { return true; }
  void TurnFrom(int page, bool forward);
  void SetUpPages(int target);
  float Position() const;
  void JumpContent(float shareOfWidth);
};

}  // namespace petnook
