#include "game/minigames/stickbridge/StickTipScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/stickbridge/StickHeroScript.hpp"

namespace petnook {
namespace {
// The platform a platform's own trigger (its end or its marker) belongs to, or the platform itself.
engine::Transform* platformOf(engine::GameObject* go) {
  return go->name == "Platform" ? go->transform() : go->transform()->parent();
}
}  // namespace

void StickTipScript::OnTriggerEnter2D(engine::Collider2D* other) {
  StickHeroScript* game = StickHeroScript::Instance;
  if (!game || !gameObject()->activeSelf()) return;
  engine::GameObject* go = other->gameObject();
  const std::string& name = go->name;
  if (name == "Bonus" || name == "Platform" || name == "PlatformEnd") {
    if (StickHeroScript::isDead) return;
    engine::Transform* platform = platformOf(go);
    // The stick stands a little inside the pet's platform: a short stick's tip touching that platform is
    // still in the gap.
    if (platform == game->PlatformUnderPet()) return;
    // A tip on the marker touches the platform under it in the same step: the marker counts, once.
    engine::GameObject* marker = platform->childCount() > 1 ? platform->GetChild(1)->gameObject() : nullptr;
    auto* markerCollider = marker ? marker->GetComponent<engine::Collider2D>() : nullptr;
    const bool onMarker = name == "Bonus" || (markerCollider && marker->activeInHierarchy() &&
                                              markerCollider->IsTouching(GetComponent<engine::Collider2D>()));
    StickHeroScript::isSurvival = true;
    if (onMarker) {
      game->AddPoints(StickHeroScript::kPointsOnMarker);
      game->PlayBonusPoint();
      game->ShowBonus(marker->transform()->position());
    } else {
      game->AddOneScore();
    }
  } else if (name == "Player") {
    if (!StickHeroScript::isSurvival) game->PlayerFalls();
  } else {
    return;  // the gem and the pet's own parts are not the tip's business
  }
  gameObject()->SetActive(false);
}

}  // namespace petnook
