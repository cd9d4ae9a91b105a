/*
 * Small reads and writes on interface objects that accept null: writes are skipped, and reads give
 * a neutral value such as zero, an empty string, false or the caller's fallback.
 */
#include "game/uikit/UiBits.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace petnook::ui {

void SetFill(engine::ui::Image* image, float amount) {
  if (image) image->fillAmount = amount;
}
// With the default fallback a missing bar reads as empty, so a check for a full bar fails.
float GetFill(const engine::ui::Image* image, float fallback) { return image ? image->fillAmount : fallback; }
void SetColor(engine::ui::Image* image, const engine::Color& c) {
  if (image) image->color = c;
}
float Width(const engine::ui::Image* image) {
  auto* rt = image ? engine::ui::RectTransform::Of(image->gameObject()) : nullptr;
  return rt ? rt->rect().width : 0;
}
void SetAnchoredPosition(engine::GameObject* go, engine::Vector2 p) {
  if (auto* rt = engine::ui::RectTransform::Of(go)) rt->anchoredPosition = p;
}
void SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->text = text;
}
std::string GetText(const engine::ui::Text* label) { return label ? label->text : std::string(); }
void SetInteractable(engine::ui::Button* b, bool on) {
  if (b) b->interactable = on;
}
void SetIconColor(engine::ui::Button* b, const engine::Color& c) {
  if (!b) return;
  if (auto* img = b->gameObject()->GetComponent<engine::ui::Image>()) img->color = c;
}
// Switches the component's whole object, not just the component.
void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}
void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
// An object switched on under a hidden parent counts as hidden.
bool IsShown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
// Siblings vanish along with the component; one without a parent is left as it is.
void HideParentOf(engine::Component* c) {
  if (c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace petnook::ui
