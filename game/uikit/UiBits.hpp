#pragma once
// The few UI operations game controllers use on labels and bars; null references are skipped, so a
// controller built without its display (tests, a loader without a bar) keeps working.
#include <string>

#include "engine/core/math.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace petnook::ui {

void SetFill(engine::ui::Image* image, float amount);
// The bar's fill, or `fallback` without a bar.
float GetFill(const engine::ui::Image* image, float fallback = 0);
void SetColor(engine::ui::Image* image, const engine::Color& c);
float Width(const engine::ui::Image* image);
void SetAnchoredPosition(engine::GameObject* go, engine::Vector2 p);
void SetInteractable(engine::ui::Button* b, bool on);
// The button's icon (its own image).
void SetIconColor(engine::ui::Button* b, const engine::Color& c);
void SetText(engine::ui::Text* label, const std::string& text);
std::string GetText(const engine::ui::Text* label);
void SetActive(engine::Component* c, bool active);
void SetActive(engine::GameObject* go, bool active);
bool IsShown(const engine::GameObject* go);
void HideParentOf(engine::Component* c);

}  // namespace petnook::ui
