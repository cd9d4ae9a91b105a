/*
 * Edits UTF-8 text at its end from each frame's key strokes. Focus follows the event system's
 * selection: a click focuses and selects the field, and losing the selection comes back as
 * OnDeselect, which ends the edit. Changes to the text pass through Apply, which enforces the
 * limit, refreshes the text and placeholder, and notifies. The cursor is a child graphic made on
 * first need, which asks the field whether to show.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::ui {

int Utf8Length(std::string_view s) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so C3 A9 counts as one. Code
  // points are counted: a letter followed by a combining accent is two.
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8Prefix(std::string_view s, int n) {
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stops at the first byte of character n + 1, so no character is split. Text of n characters
      // or fewer falls through and is returned whole.
      if (count == n) return std::string(s.substr(0, i));
      ++count;
    }
  }
  return std::string(s);
}

// Drops bytes up to and including a lead byte: 61 C3 A9 loses A9, then C3, and keeps 61.
void Utf8PopBack(std::string& s) {
  while (!s.empty()) {
    const unsigned char ch = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((ch & 0xC0) != 0x80) break;
  }
}

namespace {
// The typed text without control characters (line breaks, tabs, escapes).
std::string printable(std::string_view s) {
  std::string out;
  // Bytes from 0x80 up pass, which keeps multi-byte characters whole.
  for (unsigned char ch : s)
    if (ch >= 0x20 && ch != 0x7F) out.push_back(static_cast<char>(ch));
  return out;
}

// Draws the text cursor after the last character of the field's text.
class InputCaret : public Graphic {
 public:
  Ref<InputField> field;
  void Draw(const GraphicDrawContext& ctx) const override {
    InputField* f = field.get();
    Text* t = f ? f->textComponent.get() : nullptr;
    if (!f || !t || !f->caretVisible()) return;
    const TextStyle style = t->StyleFor(ctx.rect.size());
    const TextLayout layout = LayoutText(f->text(), style, style.wrap ? ctx.rect.width : 0);
    // The fallback to the font's own height gives the cursor a size when the layout reports none.
    const float lineHeight = layout.lineHeight > 0 ? layout.lineHeight : (style.font ? style.font : Font::Default())->LineHeight(style.size, style.style) * style.lineSpacing;
    const int lines = std::max<int>(1, static_cast<int>(layout.lines.size()));
    const float blockHeight = std::max(layout.height, lineHeight);
    const float lastWidth = layout.lines.empty() ? 0 : layout.lines.back().width;
    // Alignment counts row by row through a 3 x 3 grid: 5 is row 1, column 2, middle right.
    const int row = static_cast<int>(style.alignment) / 3, col = static_cast<int>(style.alignment) % 3;
    const Rect& box = ctx.rect;
    float top = box.yMax();
    if (row == 1) top = box.y + box.height / 2 + blockHeight / 2;
    if (row == 2) top = box.y + blockHeight;
    const float lineTop = top - static_cast<float>(lines - 1) * lineHeight;
    // The right end of the last line: in a box 200 wide, a centred line of 60 starts at 70 and
    // puts the cursor at 130.
    const float x = box.x + (box.width - lastWidth) * 0.5f * static_cast<float>(col) + lastWidth;
    Color c = f->caretColor;
    c.a *= ctx.alpha;
    ctx.renderer.FillRect({x, lineTop - lineHeight, f->caretWidth, lineHeight}, c, ctx.toScreen);
  }
};
}  // namespace

void InputField::SetText(std::string t) { Apply(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Apply(std::move(t), false); }

void InputField::Apply(std::string t, bool notify) {
  // Cut before the comparison below, so typing into a full field changes nothing and raises no
  // event.
  if (characterLimit > 0 && Utf8Length(t) > characterLimit) t = Utf8Prefix(t, characterLimit);
  if (t == text_) return;
  text_ = std::move(t);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  const double period = 1.0 / caretBlinkRate;
  // At 0.85 blinks per second the period is about 1.18 s, and the cursor shows for the first 0.59
  // s of it.
  return std::fmod(Time::unscaledTime() - blinkStart_, period) < period / 2;
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (!focused_) {
    focused_ = true;
    blinkStart_ = Time::unscaledTime();
  }
  EventSystem::SetSelectedGameObject(gameObject());
  EnsureCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run: if one moves the selection, the resulting OnDeselect returns
  // at once and onEndEdit is not sent twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // The frame's keys in the order they came, up to a Return, which ends the edit.
  std::string t = text_;
  bool changed = false, ended = false;
  for (const KeyStroke& k : Input::keyStrokes()) {
    if (k.key == KeyCode::Return) {
      ended = true;
      break;
    }
    if (k.key == KeyCode::Backspace && !t.empty()) {
      Utf8PopBack(t);
      changed = true;
    }
    const std::string typed = printable(k.text);
    if (!typed.empty()) {
      t += typed;
      // Cut after each stroke, not once at the end: with a limit of 3 and "abc", typing d and then
      // Backspace in one frame must give "ab", not "abc".
      if (characterLimit > 0 && Utf8Length(t) > characterLimit) t = Utf8Prefix(t, characterLimit);
      changed = true;
    }
  }
  if (changed) {
    blinkStart_ = Time::unscaledTime();  // the cursor stays on while typing
    // One onValueChanged at most for the whole frame's strokes, and before any onEndEdit.
    SetText(std::move(t));
  }
  if (ended) {
    DeactivateInputField();
    // Only if the field is still selected; an onEndEdit listener may have selected something else.
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
  }
}

void InputField::LateUpdate() {
  // Repeated each frame, so a text component or placeholder assigned after the text was set
  // catches up.
  ShowText();
  if (focused_) EnsureCaret();
  Selectable::LateUpdate();
}

void InputField::EnsureCaret() {
  Text* t = textComponent.get();
  if (!t || caret_.get()) return;
  // A stretched child of the text shares its rectangle, which the cursor's layout relies on to
  // match the drawn text.
  GameObject* go = GameObject::CreateWith<RectTransform>("Caret", t->transform());
  RectTransform::Of(go)->Stretch();
  auto* caret = go->AddComponent<InputCaret>();
  caret->raycastTarget = false;
  caret->field = this;
  caret_ = go;
}

}  // namespace engine::ui
