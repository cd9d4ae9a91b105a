#pragma once
// Shows a label in the chosen language: each time the label becomes active while a language is in use,
// its text becomes the translation of STRING and best-fit sizing is switched on, since translations are
// often longer than the English text the label was laid out for.
#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
}

namespace petnook {

class tx_LOC : public engine::Component {
 public:
  // Shows the text on the label and turns its best-fit sizing on.
  using LabelSetter = std::function<void(const std::string& text)>;

  // The key: the label's English text.
  std::string STRING;
  // The label this component drives; the scene builder wires it. When empty, `labelFinder` is asked.
  LabelSetter setLabel;

  // Finds the label on an object, for components whose builder wired no setter. Set once at start-up by
  // whoever knows the UI's text component; returns an empty setter when the object has no label.
  static inline std::function<LabelSetter(engine::GameObject*)> labelFinder;

  explicit tx_LOC(std::string key = {}, LabelSetter setter = {});

  void OnEnable() override;

 private:
  void ShowTranslation();
};

}  // namespace petnook
