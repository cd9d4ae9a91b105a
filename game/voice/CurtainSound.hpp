#pragma once
// On the recording room's curtain: its animation says when the velvet slides, and the swish plays on the
// sound bank's effects source (silent while the player has switched effects off).
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace petnook {

class CurtainSound : public engine::Component {
 public:
  CurtainSound();
  engine::AudioClipPtr swish;
  void PlayCurtainSound();
};

}  // namespace petnook
