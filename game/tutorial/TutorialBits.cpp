/*
 * Helpers that find hint objects by child index, drive a progress bar with its percent label, and
 * switch hint lines. The bar's fill is itself the stored progress: Raise reads it back, adds to it
 * and shows the result.
 */
#include "game/tutorial/TutorialBits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.hpp"
#include "game/core/AudioManager.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook::tutorial {

engine::GameObject* Child(const engine::GameObject* go, int i) {
  if (!go || i < 0 || i >= go->transform()->childCount()) return nullptr;
  return go->transform()->GetChild(i)->gameObject();
}

engine::GameObject* Child(const engine::Component* c, int i) { return c ? Child(c->gameObject(), i) : nullptr; }

void ShowProgress(engine::ui::Image* fill, engine::ui::Text* label, float amount) {
  ui::SetFill(fill, amount);
  // A bar raised in float steps lands a hair above a whole percent (0.07 as 0.0700001): that is still 7%.
  const int percent = static_cast<int>(std::ceil(amount * 100.0f - 0.001f));
  ui::SetText(label, std::to_string(percent) + "%");
}

// With perFrame 0.01, a frame of 1/30 second adds 0.01 * 60 / 30 = 0.02. The sum is capped at 1,
// so the label stops at 100%.
bool Raise(engine::ui::Image* fill, engine::ui::Text* label, float perFrame) {
  const float amount = std::min(1.0f, ui::GetFill(fill) + perFrame * 60.0f * engine::Time::deltaTime());
  ShowProgress(fill, label, amount);
  return amount >= 1.0f;
}

void StopEffects() {
  if (AudioManager::Instance && AudioManager::Instance->effectsAsrc) AudioManager::Instance->effectsAsrc->Stop();
}

void ShowLine(engine::GameObject* hint, const char* line) {
  if (!hint) return;
  // The true argument takes in inactive labels; without it a hidden line could not be found and
  // shown again.
  for (auto* label : hint->GetComponentsInChildren<engine::ui::Text>(true))
    if (label->gameObject()->name == kLampOffLine || label->gameObject()->name == kLampOnLine)
      label->gameObject()->SetActive(label->gameObject()->name == line);
}

}  // namespace petnook::tutorial
