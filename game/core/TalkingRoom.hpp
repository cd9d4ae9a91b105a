#pragma once
// What the house asks of the talking room (game/voice builds it on top of the house): the pet starts
// listening from its animations, every room change and popup that needs the pet quiet stops it, and the
// recording room is entered and left through it. LevelManagerScript::audioRecorderScript points to it.
#include "engine/core/component.hpp"

namespace petnook {

class TalkingRoom : public engine::Component {
 public:
  // Listening starts when the recorder switch is on and it is not on yet.
  virtual void ClickButtonStartAnimator() = 0;
  // Listening and playback stop (only while the switch is on and listening is on).
  virtual void ClickButtonStop() = 0;
  // Entering the recording room; leaving it (its back button and the back key).
  virtual void ActivatRecorderFromLivingroom() = 0;
  virtual void CloseRecordingRoom() = 0;
};

}  // namespace petnook
