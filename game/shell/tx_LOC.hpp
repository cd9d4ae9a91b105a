#pragma once
// Shows a label in the chosen language: each time the label becomes active while a language is in use,
// its text becomes the translation of STRING and best-fit sizing is switched on, since translations are
// often longer than the English text the label was laid out for.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace petnook {

class tx_LOC : public engine::Component {
 public:
  // Shows the text on a label and turns its best-fit sizing on.
  using LabelSetter = std::function<void(const std::string& text)>;

  // The key: the label's English text.
  std::string STRING;
  // For labels that are not a plain UI text on this object; when empty, the object's text label is used.
  LabelSetter setLabel;

  explicit tx_LOC(std::string key = {}, LabelSetter setter = {});

  void OnEnable() override;

  // Gives a label another text while the game runs (a banner that picks its words): the English text
  // until a language is in use, its translation then and each time the label shows again.
  static void ShowKey(engine::ui::Text* label, const std::string& key);

 private:
  void ShowTranslation();
};

}  // namespace petnook
