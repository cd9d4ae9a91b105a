#pragma once
// The pointer pin over the wheel. It hangs at the top and ticks each time a peg on the turning wheel
// pushes past it; a peg bends it aside while touching it.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace petnook {

class SpiningWheelPinScript : public engine::Component {
 public:
  // The name of the last peg the pin left.
  std::string collName;

  // ---- designer settings ----
  engine::Ref<engine::GameObject> wheel;         // the turning wheel; its pegs are children named "Peg..."
  float contactHalfAngle = 4;                    // degrees either side of the pin where a peg touches it
  float maxBend = 28;                            // degrees the pin bends at the end of a contact
  float springBack = 14;                         // how fast a released pin swings back (per second)

  void Start() override;
  void LateUpdate() override;

  // A peg stopped touching the pin.
  void OnPegLeft(const std::string& pegName);
  // The pegs' angles around the wheel's centre (degrees, counter-clockwise from the top), read once.
  int pegCount() const { return static_cast<int>(pegs_.size()); }
  float bend() const { return bend_; }
  // Ticks played since the pin started.
  int ticks() const { return ticks_; }

 private:
  struct Peg {
    std::string name;
    float angle;
  };
  // Signed angle of a peg from the pin (the top), in -180..180, for a wheel at this rotation.
  static float FromPin(float pegAngle, float wheelRotation);
  float WheelRotation() const;
  void FindPegs();

  std::vector<Peg> pegs_;
  std::vector<bool> touching_;
  float lastRotation_ = 0;  // unwrapped: follows the wheel through whole turns
  bool started_ = false;
  float bend_ = 0;
  int ticks_ = 0;
};

}  // namespace petnook
