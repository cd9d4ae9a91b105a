#pragma once
// A text entry box. A tap focuses it; while focused it takes the keys of each frame in the order they
// came (engine::Input::keyStrokes()): typed text is added, Backspace removes the last character, Return
// ends the edit; a tap
// anywhere else ends it too. The placeholder shows while the text is empty; a blinking text cursor
// shows at the end of the text while focused.
#include <string>

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;       // characters (not bytes); 0: no limit
  float caretBlinkRate = 0.85f;  // blinks per second
  float caretWidth = 3;         // canvas units
  Color caretColor{0.196f, 0.196f, 0.196f, 1};
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Whether the blinking cursor is in its visible half right now.
  bool caretVisible() const;

  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;
  void OnDeselect() override;

 private:
  void Apply(std::string text, bool notify);
  void ShowText();
  void EnsureCaret();
  std::string text_;
  bool focused_ = false;
  double blinkStart_ = 0;
  Ref<GameObject> caret_;
};

// Number of characters in UTF-8 text, and the text cut to at most n characters.
int Utf8Length(std::string_view s);
std::string Utf8Prefix(std::string_view s, int n);
// Removes the last character.
void Utf8PopBack(std::string& s);

}  // namespace engine::ui
