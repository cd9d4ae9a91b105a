/*
 * Ties the scroll view's enabled state to the page count: asking whether it may turn also switches
 * it.
 */
#include "game/kitchen/ScrollRectSnapMixer.hpp"

#include "engine/ui/scroll_rect.hpp"

namespace petnook {

void ScrollRectSnapMixer::Awake() { Init(); }

void ScrollRectSnapMixer::Init() { SetUpPages(0); }

bool ScrollRectSnapMixer::MayTurn() {
  const bool enough = points.size() >= 2;
  if (scroll) scroll->SetEnabled(enough);
  return enough;
}

}  // namespace petnook
