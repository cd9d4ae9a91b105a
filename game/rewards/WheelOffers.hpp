#pragma once
// The main-scene controller's side of the prize wheel: opening the wheel panel over the main canvas,
// claiming or closing it, and whether a claim starts the ten-hour cool-down (a spin won through the gift
// balloon's video does not).
#include "engine/core/game_object.hpp"

namespace petnook {

class WheelOffers {
 public:
  // The wheel panel's template (designer-set).
  static inline engine::Template spinMenuTemplate;
  // The open wheel panel, or none.
  static inline engine::Ref<engine::GameObject> newSpinMenu;
  // Claiming the next spin starts a new cool-down; the balloon clears it for the spin it grants.
  static inline bool shouldSetSpinTime = true;

  // The sound bank's default button click.
  static void PlayClickSound();
  // Hides the banner and the pet and fills the main canvas with a new wheel panel.
  static void ShowSpinMenu();
  // Starts the cool-down unless the spin came from the balloon, shows the pet, removes the panel, shows
  // the banner.
  static void Claim();
  // Shows the pet, removes the panel, shows the banner.
  static void CloseSpinMenu();
  static void Reset();
};

}  // namespace petnook
