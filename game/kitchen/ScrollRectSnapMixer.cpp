#include "game/kitchen/ScrollRectSnapMixer.hpp"

#include "engine/ui/scroll_rect.hpp"

namespace petnook {

void ScrollRectSnapMixer::Awake() { Init(); }

void ScrollRectSnapMixer::Init() { SetUpPages(0); }

bool ScrollRectSnapMixer::EnoughPages() {
  const bool enough = points.size() >= 2;
  if (scroll) scroll->SetEnabled(enough);
  return enough;
}

void ScrollRectSnapMixer::MoveToNext() {
  if (EnoughPages()) ScrollRectSnap::MoveToNext();
}

void ScrollRectSnapMixer::MoveToPrevious() {
  if (EnoughPages()) ScrollRectSnap::MoveToPrevious();
}

}  // namespace petnook
