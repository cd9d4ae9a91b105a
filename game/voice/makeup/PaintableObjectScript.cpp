#include "game/voice/makeup/PaintableObjectScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/pet/MakeUpColors.hpp"
#include "game/voice/makeup/MakeUpSceneScript.hpp"

namespace petnook {

void PaintableObjectScript::Awake() {
  if (!area) area = GetComponent<engine::Collider>();
}

void PaintableObjectScript::OnEnable() {
  if (area) area->SetEnabled(true);
}

void PaintableObjectScript::OnDisable() {
  if (area) area->SetEnabled(false);
  if (!myMat || materialName.empty()) return;
  const engine::Color now = myMat->color;
  const engine::Color kept = pet::StoredMakeUpColor(materialName);
  if (now.r == kept.r && now.g == kept.g && now.b == kept.b && now.a == kept.a) return;  // nothing new to keep
  pet::StoreMakeUpColor(materialName, now);
  engine::SettingsStore::Save();
}

bool PaintableObjectScript::IsTool(const std::string& n) {
  return n == "Eraser" || n == "Karmin" || n == "Senka" || n == "Rumenilo" || n == "Maskara";
}

void PaintableObjectScript::OnTriggerStay(engine::Collider* other) {
  if (!enabled() || !myMat || !other || !IsTool(other->name())) return;
  engine::Color from = myMat->color;
  engine::Color target = MakeUpSceneScript::newColor;
  // The eraser takes the colour away, not towards black: it keeps the hue while it fades to nothing. And a
  // bare part takes the new colour's hue at once, so it doesn't come in through dark shades.
  if (other->name() == "Eraser") target = {from.r, from.g, from.b, 0};
  else if (from.a <= kBare) from = {target.r, target.g, target.b, from.a};
  myMat->color = engine::Color::Lerp(from, target, kPaintRate * engine::Time::fixedDeltaTime);
}

void PaintableObjectScript::InitCurrentColor() {
  if (myMat && !materialName.empty()) myMat->color = pet::StoredMakeUpColor(materialName);
}

}  // namespace petnook
