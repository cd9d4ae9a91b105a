#include "game/minigames/knifehit/KnifeTargetScript.hpp"

#include "engine/core/process_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"

namespace petnook {

void KnifeTargetScript::Update() {
  const KnifeMainScript* game = KnifeMainScript::Instance;
  if (!game || !game->gameOn) return;
  timer += engine::Time::deltaTime() * kCurveSpeed;
  if (timer >= 1) timer = 0;
  transform()->Rotate({0, 0, KnifeMainScript::rotSpeed * anim.Evaluate(timer)});
}

void KnifeTargetScript::Reset() { anim = {}; }
static engine::ResetOnRestart reset("KnifeTargetScript", KnifeTargetScript::Reset);

}  // namespace petnook
