#pragma once
// On every popup template: the parts the popup manager fills and wires.
#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui

namespace petnook {

class PopupReferences : public engine::Component {
 public:
  PopupReferences();

  engine::ui::Text *firstText = nullptr, *secondText = nullptr, *thirdText = nullptr, *fourthText = nullptr,
                   *fifthText = nullptr, *sixthText = nullptr, *seventhText = nullptr;
  engine::ui::Image* currencyDisplay = nullptr;
  engine::ui::Button *yesButton = nullptr, *noButton = nullptr, *okButton = nullptr, *closeButton = nullptr;

  // For buttons inside a template that only make a sound.
  void PlayClicAudio();
};

}  // namespace petnook
